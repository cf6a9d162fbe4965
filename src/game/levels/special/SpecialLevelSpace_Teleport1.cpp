/*
 * Sets up one-time reactions and then leaves the level to run: there is no update of its own. The
 * hero's contacts close the tube mouth and work the first door, while the other door waits for the
 * alien and a button together. Each star is disabled at the start and gets its doors and its
 * button through lockStar.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr int mouthOpeningFrame = 8;

/// Level 13: five teleports, doors that shut behind the hero and the kind alien, and a button for each star.
class SpecialLevelSpace_Teleport1 : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        clip("mouthTube")->gotoAndPlay(mouthOpeningFrame);
        alienQX.setRotateDirection();
        toTheDeep({alienQX.mc, clip("mask1Mc")});

        onceTouching(zorvoBody, body("mouthTubeDetector"), [this] { closeTubeMouth(*this, "doorBarier"); });
        onceTouching(zorvoBody, body("closeDoor1"), [this] { level->onActivateMovingBody(arrDoor1); });
        lockStar(star1, clip("doorsStar1"), treadButton1);
        // The numbers part ways here: star 2 goes with button 4 and star 3 with button 5, because
        // button 2 serves the door below.
        lockStar(star2, clip("doorsStar2"), treadButton4);
        lockStar(star3, clip("doorsStar3"), treadButton5);
        // Both must hold at the same moment, and it is the alien's body that counts, not the
        // hero's. Pressing the button before he arrives does nothing unless it is still down when
        // he does.
        once([this] { return treadButton2.isPressed && checkHitTwoBodies(alienQX.body, closeDoor2); },
             [this] { level->onActivateMovingBody(arrDoor3); });
    }

private:
    /// Keeps a star behind its doors until that button is pressed.
    void lockStar(QX_Star& prize, const rt::ClipPtr& doors, const QX_TreadButton& button) {
        prize.disableMc();
        // The star and button are captured by reference because they are devices that outlive this
        // call. The doors are copied, since the caller passes a temporary.
        once([&button] { return button.isPressed; }, [&prize, doors] { openStarDoors(prize, *doors); });
    }

    static void openStarDoors(QX_Star& prize, rt::Clip& doors) {
        Sounds::playSound("SndDoorLeft");
        doors.gotoAndPlay(1);
        prize.enableMc();
    }

    QX_Alien& alienQX = device<QX_Alien>("alien1");
    const QX_TreadButton& treadButton1 = device<QX_TreadButton>("button1");
    const QX_TreadButton& treadButton2 = device<QX_TreadButton>("button2");
    const QX_TreadButton& treadButton4 = device<QX_TreadButton>("button4");
    const QX_TreadButton& treadButton5 = device<QX_TreadButton>("button5");
    QX_Star& star1 = star("star1");
    QX_Star& star2 = star("star2");
    QX_Star& star3 = star("star3");
    const Body closeDoor2 = body("closeDoor2");
    const GameLevel::Names arrDoor1{"compDoor1"};
    const GameLevel::Names arrDoor3{"compDoor3"};
};

const RegisterScript<SpecialLevelSpace_Teleport1> registered("SpecialLevelSpace_Teleport1");

} // namespace
} // namespace game
