/*
 * Runs a loop of timers: three digits, then a volley, each lasting `SECOND`, so a full round takes
 * 4 × 80 = 320 frames. Each volley knocks one more part out of the wall while parts remain. The
 * upper beam also depends on a door, which is polled on each update of a volley, so opening or
 * closing it midway takes effect at once. Filling the bottle depends on that beam, not on the
 * countdown itself.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Debris.h"

#include <array>

namespace game {
namespace {

/// The length of each digit of the countdown, and of the volley.
constexpr rt::Duration SECOND = 80_frames;
constexpr int firstDigit = 3;
constexpr int gunIdle = 1;
constexpr int gunFiring = 2;
constexpr int teleportDark = 2;
constexpr rt::Rect track{128.25, 50.1, 208.8, 0};
constexpr rt::Vec wallPartVelocity{1, -1.3};
constexpr std::array wallParts{"part1", "part2", "part3", "part4"};
constexpr std::array bottleSteps{"one", "two", "three"};

/// Level 22: two guns fire on a countdown. The lower one wears a wall down; the upper one fills a bottle, if its door
/// is open, and the full bottle frees a star.
class SpecialLevelSpace_2Lasers : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        alienQX.setRotateDirection();
        platform1.path = track;
        // The pictures of the guns and rays are disabled before the first countdown starts.
        for (const rt::ClipPtr& picture : {lazer1Mc, ray1Mc, ray2Mc, ray3Mc}) disableMc(picture);
        showDigit(firstDigit);
        lazerGunStart();
        star1.disableMc();
        for (const std::string part : wallParts) {
            // The pair is added stopped: the picture starts to follow its body, rotation included,
            // only when the part is knocked loose.
            addObjectFollower(wallBody(part), clip(part), true, part, false);
            // The lambda keeps its own copy of the name, because it runs long after this loop has
            // ended.
            onceTouching(wallBody(part), body("deletePartBody"), [this, part] { deleteWallPart(part); });
        }
        onPress(clip("buttonDoor1"), [this] { openDoorMouseDown(); });
        onPress(clip("buttonDoor2"), [this] { openDoor2MouseDown(); });
        onceTouching(zorvoBody, body("teleportOff"), [this] { switchTeleportsOff(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (platform1.isDrag) carryHero(*this, platform1);
        // Needed only during a volley; `setVolley(false)` has already put the upper beam out.
        if (flagAttack) shinePastDoor(door1.isOpenDoor());
    }

private:
    // The numbers cross over: `buttonDoor1` moves `compDoor2`, and `buttonDoor2` moves
    // `compDoor1`, the door that the upper beam has to pass.
    void openDoorMouseDown() { level->onActivateMovingBody(arr); }
    void openDoor2MouseDown() { level->onActivateMovingBody(arr2); }

    void showDigit(int digit) {
        secondLazer = digit;
        timeTF->setText(std::to_string(digit));
    }

    // Ends a volley, if one is on, before waiting, so the guns are idle whenever a digit from 3 to
    // 1 shows.
    void lazerGunStart() {
        setVolley(false);
        after(SECOND, [this] { secondOp(); });
    }

    void secondOp() {
        // From 3 this shows 2, and from 2 it shows 1; from 1 it falls through to the volley. The
        // chain keeps itself going, because each branch sets the next timer.
        if (secondLazer > 1) return countDownTo(secondLazer - 1);

        showDigit(0);
        Sounds::playSound("SndSpace_L8_S1_laser_out", 0.7);
        rt::trace("atttack");
        setVolley(true);
        wallCrash();
        after(SECOND, [this] { restartLazer(); });
    }

    void restartLazer() { countDownTo(firstDigit); }

    void countDownTo(int digit) {
        showDigit(digit);
        Sounds::playSound("SndSpace_Counter", 0.8);
        lazerGunStart();
    }

    // Switches everything that a volley changes in one place. The lower beam kills for the whole
    // volley, while the upper one is left to `shinePastDoor`.
    void setVolley(bool isOn) {
        flagAttack = ray1Mc->visible = ray2Mc->visible = isOn;
        lazer2Body->bodyType = isOn ? tags::electroKill : tags::none;
        for (const rt::ClipPtr& gun : {lazer1Mc, lazer2Mc}) gun->gotoAndStop(isOn ? gunFiring : gunIdle);
        shinePastDoor(isOn && door1.isOpenDoor());
    }

    /// The bottle gains a step each time that the beam reaches it anew.
    void shinePastDoor(bool shines) {
        // The ray's visibility still holds the previous state here, so it must be read before the
        // next line overwrites it. Closing the door and opening it again within one volley
        // therefore pours twice.
        if (shines && !ray3Mc->visible) bottlePour();
        ray3Mc->visible = shines;
        lazer1Body->bodyType = shines ? tags::electroKill : tags::none;
    }

    // `bottleCounter` goes from 1 to 4: calls 1 to 3 play "one", "two" and "three", and the third
    // also lights the lamps and frees the star. At 4 later calls return at once, which keeps `at`
    // in range and the star from being freed again.
    void bottlePour() {
        if (bottleCounter > bottleSteps.size()) return;
        Sounds::playSound("SndSpace_Battery", 1.2);
        clip("bottleMc")->gotoAndPlay(bottleSteps.at(bottleCounter - 1));
        if (++bottleCounter <= bottleSteps.size()) return;

        Sounds::playSound("SndSpace_PanelOpen", 1.5);
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        for (const char* lamp : {"buttonLight1", "buttonLight2"}) clip(lamp)->gotoAndStop(lampLit);
        after(16_frames, [this] { starOutsideTheDoor(); });
    }

    void starOutsideTheDoor() {
        clip("doorStarMc")->gotoAndPlay(1);
        star1.enableMc();
    }

    void wallCrash() {
        // With four parts, the counter stops at 5, and later volleys leave the wall alone.
        if (counterLazer > wallParts.size()) return;
        Sounds::playSound("SndSpace_L3_S3_Laser_rock", 0.7);
        startDragWallBody(wallParts.at(counterLazer - 1));
        ++counterLazer;
    }

    void startDragWallBody(const std::string& part) {
        disableMc(clip(part));
        startUpdateObjectFollower(part);
        hideMc(clip(part), 100_frames);
        knockLoose(wallBody(part), wallPartVelocity);
    }

    void deleteWallPart(const std::string& part) {
        // The pair is stopped before its body and its picture go.
        stopUpdateObjectFollower(part);
        level->m_world->destroyBody(wallBody(part));
        clip(part)->removeFromParent();
    }

    void switchTeleportsOff() {
        level->stateTeleport = GameLevel::TeleportState::off;
        for (const char* pad : {"teleport1Mc", "teleport2Mc"}) clip(pad)->gotoAndStop(teleportDark);
    }

    // "part1" gives "part1_Body", so the two names must stay in step in the level's layout.
    Body wallBody(const std::string& part) const { return body(part + "_Body"); }

    QX_Alien& alienQX = device<QX_Alien>("alien1");
    QX_Platform& platform1 = device<QX_Platform>("dragPlatform1");
    const QX_ComponentDoor& door1 = device<QX_ComponentDoor>("compDoor1");
    QX_Star& star1 = star("star1");
    const rt::TextFieldPtr timeTF = level->textField("counterTimeTf");
    const rt::ClipPtr lazer1Mc = clip("lazer1Mc");
    const rt::ClipPtr lazer2Mc = clip("lazer2Mc");
    const rt::ClipPtr ray1Mc = clip("ray1Mc");
    const rt::ClipPtr ray2Mc = clip("ray2Mc");
    const rt::ClipPtr ray3Mc = clip("ray3Mc");
    const Body lazer1Body = body("lazer1Body");
    const Body lazer2Body = body("lazer2Body");
    const GameLevel::Names arr{"compDoor2"};
    const GameLevel::Names arr2{"compDoor1"};
    /// The digit shown; 0 during a volley.
    int secondLazer = firstDigit;
    bool flagAttack = false;
    /// The numbers, from 1, of the next wall part to come loose and of the bottle's next step.
    std::size_t counterLazer = 1;
    std::size_t bottleCounter = 1;
};

const RegisterScript<SpecialLevelSpace_2Lasers> registered("SpecialLevelSpace_2Lasers");

} // namespace
} // namespace game
