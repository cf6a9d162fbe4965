/*
 * Runs two independent mechanisms. Three tread buttons held together open the exit for good, while
 * a click button sends the green door up and, after a wait, down again. A published trigger
 * separately closes the mouth of the tube.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Timing shutterSwing{.time = 20_frames, .ease = rt::linear};
constexpr double greenDoorLift = 50;
constexpr rt::Timing greenDoorSlide{.time = 0.5_s, .ease = rt::linear};
constexpr rt::Duration greenDoorWait = 0.5_s;

/// Level 10: three buttons on the ceiling open the exit, while a winged alien patrols between floor and ceiling.
class SpecialLevelSpace_3ButtonOnTheCeiling : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        addShuttleAlien(*this, "alien1", {.farEnd = "angryFinalPoint", .time = 160_frames, .delay = 60_frames});
        clip("mouthTube")->gotoAndStop(1);
        disableMc(clip("planetMc"));
        disableMc(clip("grassMc"));

        onPress(clip("button1Mc"), [this] { liftGreenDoor(); });
        publish("onGravityHintTrigger3", [this] { onGravityHintTrigger3(); });
        // The three must be down in the same check.
        once([this] { return button1.isPressed && button2.isPressed && button3.isPressed; }, [this] { openExit(); });
    }

private:
    void onGravityHintTrigger3() {
        rt::trace("сработал триггер");
        closeTubeMouth(*this, "doorTubeBody");
    }

    void openExit() {
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        Sounds::playSound("SndSpace_PanelOpen", 1.5);
        rt::tween(*clip("stwork1Mc"), {.rotation = 180}, shutterSwing);
        rt::tween(*clip("stwork2Mc"), {.rotation = 0}, shutterSwing);
        // A sensor reports contacts but does not block, so the hero can now pass.
        body("exitBody")->setSensor(true);
    }

    void liftGreenDoor() {
        // Presses are ignored for the whole cycle: 0.5 s up, 0.5 s waiting and 0.5 s down. The
        // slides are relative, so an overlapping one would start from a point midway and leave the
        // door out of place.
        if (greenDoorIsMoving) return;
        greenDoorIsMoving = true;
        // y grows downwards, so the negative lift raises the door: from 200 it goes to 150, and
        // `lowerGreenDoor` brings it back to 200.
        slideGreenDoor(-greenDoorLift, [this] { after(greenDoorWait, [this] { lowerGreenDoor(); }); });
    }

    void lowerGreenDoor() {
        // Only the end of the descent lets the button work again.
        slideGreenDoor(greenDoorLift, [this] { greenDoorIsMoving = false; });
    }

    void slideGreenDoor(double down, Action onArrival) {
        Sounds::playSound("SndDoorLeft", 1);
        rt::tween(*greenMc, {.y = greenMc->y() + down}, greenDoorSlide).then(scope, std::move(onArrival));
    }

    const QX_TreadButton& button1 = device<QX_TreadButton>("button1");
    const QX_TreadButton& button2 = device<QX_TreadButton>("button2");
    const QX_TreadButton& button3 = device<QX_TreadButton>("button3");
    const rt::ClipPtr greenMc = clip("greenMc");
    bool greenDoorIsMoving = false;
};

const RegisterScript<SpecialLevelSpace_3ButtonOnTheCeiling> registered("SpecialLevelSpace_3ButtonOnTheCeiling");

} // namespace
} // namespace game
