/*
 * Runs the kind alien's trips from launch to scanner or death and back to his starting place,
 * along with a shuttling plate and a flower that hold stars. The frame update detects deadly beams
 * and scanners, and timers and tweens carry each sequence on from there. Three flags keep these
 * sequences apart: alienStart blocks a second launch, alienDead a second death, and
 * flagAlienInScanner a death during a scan. A finished scan opens the next gate in order and
 * leaves a deadly beam behind.
 */
#include "game/levels/special/Script.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr double GRAVITY_ALIEN = 0.8;
constexpr rt::Vec launchVelocity{2, 0};
/// Metres a second at which a scanner draws the alien up or down.
constexpr double scannerPull = 2;
constexpr double offStageX = 709;
constexpr auto plateFollower = "ufoPlate";

/// Catches the alien once, and leaves a beam behind.
struct Scanner {
    Body body;
    rt::ClipPtr mc;
    Barrier beam;
    // A reference to a flag of the level, so a scanner can be marked as spent even though the
    // array and its elements are const.
    bool& isSpent;
};

/// Level 11: flips steer the kind alien into two scanners. Each scan opens a gate for the hero, and arms a beam.
class SpecialLevelSpace_KindAlien3Gates : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        alienQX.body->setStatic();
        star1.disableMc();
        disableMc(ufoPlate);
        addObjectFollower(ufoPlate, star2.mc, true, plateFollower);
        movingUfoPlate();
        for (const Scanner& scanner : scanners) scanner.beam.switchOff();
        makeInviting(*this, flowerMc);
        toTheDeep({clip("gatesMaskMc"), clip("btnGravity")});
        onPress(clip("buttonAlien"), [this] { buttonAlienMouseDown(); });
        onPress(flowerMc, [this] { flowerEventMouseDown(); });
        // Without this the plate, which may still be flying, would go on dragging the star after
        // it was collected.
        once([this] { return star2.isCollected; }, [this] { stopUpdateObjectFollower(plateFollower); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (!flagAlienInScanner && !alienDead && alienQX.body->touchesTag(tags::yellowKill)) alienDeadYelow();
        for (const Scanner& scanner : scanners) {
            // A spent scanner is skipped before the hit test, so each one can catch the alien no
            // more than once.
            if (scanner.isSpent || !checkHitTwoBodies(alienQX.body, scanner.body)) continue;
            scanner.isSpent = true;
            Sounds::playSound("SndSpace_scanner", 0.8);
            if (!alienDead) alienInScanner(scanner);
        }
    }

private:
    // The alien

    void buttonAlienMouseDown() {
        // Both flags are cleared together when the alien has faded back in, so a press during a
        // trip, a death or a return does nothing.
        if (alienDead || alienStart) return;
        Sounds::playSound("SndSpace_vspomogatelny_shar_poyavlenie", 0.8);
        alienStart = true;
        alienQX.body->setDynamic();
        alienQX.body->setLinearVelocity(launchVelocity);
        // Only the sign of the level's gravity is used, not its strength: -10 gives -0.8, while 10
        // or 0 gives 0.8.
        alienQX.body->setOwnGravity({0, level->gravity().y < 0 ? -GRAVITY_ALIEN : GRAVITY_ALIEN});
    }

    void alienDeadYelow() {
        Sounds::playSound("SndSpace_smert_ot_lucha");
        alienDead = true;
        alienQX.body->setStatic();
        alienQX.mc->clip("anim")->gotoAndPlay("dead");
        after(20_frames, [this] { alienTeleport(); });
    }

    // Shared by death and scan. The alien is made transparent before the move, so the jump is not
    // seen, and he can be launched again only once the fade ends, 8 + 20 = 28 frames later. After
    // a death the 20 frames of its animation come on top, 48 in all.
    void alienTeleport() {
        alienQX.mc->setAlpha(0);
        alienQX.body->setPosition(body("alienPos")->position());
        alienQX.mc->clip("anim")->gotoAndStop(1);
        rt::tween(*alienQX.mc, {.alpha = 1}, {.time = 20_frames, .delay = 8_frames, .ease = rt::linear})
            .then(scope, [this] { alienDead = alienStart = false; });
    }

    // The scanners

    Scanner findScanner(const std::string& n, bool& isSpent) const {
        return {body("scannerBody" + n),
                clip("scanner" + n + "Mc"),
                {body("scanner" + n + "LazerBody"), clip("scanner" + n + "LazerMc"), tags::yellowKill},
                isSpent};
    }

    void alienInScanner(const Scanner& scanner) {
        alienQX.body->setStatic();
        // Unties the picture from the body, so the tweens below can move the clip while the body
        // is elsewhere. alienRestart ties them together again.
        alienQX.body->userData.reset();
        flagAlienInScanner = true;
        const rt::Point goal = scanner.body->pixelPosition();
        // Measured in metres, to go with scannerPull: a rise of 1.5 takes 1.5 / 2 = 0.75 s. The
        // sideways move takes 12 frames whatever the distance.
        const double rise = std::abs(scanner.body->position().y - alienQX.body->position().y);
        rt::tween(*alienQX.mc, {.x = goal.x}, {.time = 12_frames, .ease = rt::linear});
        rt::tween(*alienQX.mc, {.y = goal.y}, {.time = rt::seconds(rise / scannerPull), .ease = rt::linear});
        after(4_frames, [this, &scanner] { animWorkScanner(scanner); });
    }

    void animWorkScanner(const Scanner& scanner) {
        scanner.mc->clip("anim")->gotoAndPlay(2);
        // Takes the body away from the scanner during the animation. The picture stays, because
        // userData was cleared beforehand.
        alienQX.body->setPosition({0, 0});
        rt::tween(*scanner.mc, {.x = scanner.mc->x() - scanner.mc->width() / 2},
                  {.time = 28_frames, .ease = rt::linear})
            .then(scope, [this, &scanner] {
                rt::tween(*scanner.mc, {.x = offStageX}, {.time = 8_frames, .ease = rt::linear});
                rt::tween(*alienQX.mc, {.x = offStageX}, {.time = 16_frames, .ease = rt::linear});
                showMc(scanner.beam.picture, 20_frames, 20_frames);
                // As long as the alien's slide off the stage, so he is out of sight before he is
                // sent back to his start.
                after(16_frames, [this, &scanner] { alienRestart(scanner); });
            });
    }

    // The order matters. The picture is tied to the body again before alienTeleport moves that
    // body, so the two return together. flagAlienInScanner is cleared after the move, when the
    // body no longer lies where the scan left it.
    void alienRestart(const Scanner& scanner) {
        alienQX.body->userData = alienQX.mc;
        alienTeleport();
        scanner.beam.body->bodyType = scanner.beam.tag;
        scanner.mc->visible = false;
        flagAlienInScanner = false;
        openDoorForZorvo();
    }

    /// The doors open in their own order, whichever scanner was first.
    void openDoorForZorvo() {
        // Incremented before use, so the first scan opens compDoor1 and lights buttonLight1. Each
        // of the two scanners works once, so the number never passes 2.
        const std::string n = std::to_string(++openDoor);
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        switchDoor("compDoor" + n);
        clip("buttonLight" + n)->gotoAndStop(lampLit);
    }

    // The stars

    rt::Tween& flyPlateTo(std::string_view stop, rt::Duration wait) const {
        return rt::tween(*ufoPlate, {.x = body(stop)->pixelPosition().x},
                         {.time = 40_frames, .delay = wait, .ease = rt::easeOutCubic});
    }

    // A round takes 200 + 40 frames out and 80 + 40 back, 360 in all. Collection is checked only
    // at the start of a round, so a plate already on its way still flies back and then stays at
    // its start.
    void movingUfoPlate() {
        if (star2.isCollected) return;
        flyPlateTo("ufoFinishPos", 200_frames).then(scope, [this] { returnedMovingUfoPlate(); });
    }

    void returnedMovingUfoPlate() {
        flyPlateTo("ufoStartPos", 80_frames).then(scope, [this] { movingUfoPlate(); });
    }

    void flowerEventMouseDown() {
        if (star1.isCollected) return;
        flowerMc->gotoAndPlay(1);
        // The flower takes no more presses while open, so its closing script is added once for
        // each opening.
        disableMc(flowerMc);
        star1.enableMc();
        flowerMc->addFrameScript(closingIndex, scope, [this] { closeFlower(); });
    }

    void closeFlower() {
        if (!star1.isCollected) {
            enableMc(flowerMc);
            star1.disableMc();
        }
        // Removes the script that the press added; the next opening adds it anew. If the star has
        // been collected, the flower stays disabled and there is no next opening.
        flowerMc->clearFrameScript(closingIndex);
    }

    QX_Alien& alienQX = device<QX_Alien>("alien1");
    QX_Star& star1 = star("star1");
    QX_Star& star2 = star("star2");
    const rt::ClipPtr ufoPlate = clip("UfoPlateMc");
    const rt::ClipPtr flowerMc = clip("flowerMc");
    // A label on frame 40 gives index 39, since frame scripts count from zero. The line reads
    // flowerMc, which therefore has to be declared above it.
    const int closingIndex = flowerMc->frameOfLabel("closeFlower").value() - 1;
    bool flagScanner1 = false;
    bool flagScanner2 = false;
    const std::array<Scanner, 2> scanners{findScanner("1", flagScanner1), findScanner("2", flagScanner2)};
    bool alienDead = false;
    /// Launched, and not yet back at its place.
    bool alienStart = false;
    bool flagAlienInScanner = false;
    int openDoor = 0;
};

const RegisterScript<SpecialLevelSpace_KindAlien3Gates> registered("SpecialLevelSpace_KindAlien3Gates");

} // namespace
} // namespace game
