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
        onceTouching(zorvoBody, body("closeDoor1"), [this] { switchDoor("compDoor1"); });
        lockStar("star1", "doorsStar1", "button1");
        lockStar("star2", "doorsStar2", "button4");
        lockStar("star3", "doorsStar3", "button5");
        once([this] { return treadButton2.isPressed && checkHitTwoBodies(alienQX.body, closeDoor2); },
             [this] { switchDoor("compDoor3"); });
    }

private:
    /// Keeps a star behind its doors until that button is pressed.
    void lockStar(std::string_view starName, std::string_view doorsName, std::string_view buttonName) {
        QX_Star& prize = star(starName);
        prize.disableMc();
        once([&button = device<QX_TreadButton>(buttonName)] { return button.isPressed; },
             [&prize, doors = clip(doorsName)] {
                 Sounds::playSound("SndDoorLeft");
                 doors->gotoAndPlay(1);
                 prize.enableMc();
             });
    }

    QX_Alien& alienQX = device<QX_Alien>("alien1");
    const QX_TreadButton& treadButton2 = device<QX_TreadButton>("button2");
    const Body closeDoor2 = body("closeDoor2");
};

const RegisterScript<SpecialLevelSpace_Teleport1> registered("SpecialLevelSpace_Teleport1");

} // namespace
} // namespace game
