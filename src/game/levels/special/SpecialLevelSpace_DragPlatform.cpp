/*
 * Sets up a maze with one laser that sweeps, two that blink and two that turn, and three buttons
 * that free the stars. The sweep and the blinks are tween chains: init starts them, and each one
 * renews itself from its completion callback. The frame update drives the Carrier, polls the
 * buttons and copies the hubs' angles onto the turning lasers. A button's effect happens once,
 * because its flag is set on the first press and never cleared.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Carrier.h"

#include <utility>

namespace game {
namespace {

constexpr double dragStep = 23;
constexpr double rightLimit = 595;

constexpr double sweepTop = 144.1;
constexpr double sweepBottom = 285.2;
constexpr rt::Duration sweepTime = 100_frames;

constexpr rt::Duration orangeShown = 28_frames;
constexpr rt::Duration orangeHidden = 92_frames;
constexpr rt::Duration orangeFade = 25_frames;
// Counted from the moment the picture has faded out. The picture is back after 92 + 25 = 117
// frames, so the beam turns deadly 3 frames after it is fully drawn. A whole blink lasts 28 + 25 +
// 92 + 25 = 170 frames, 50 of them deadly once the cycle is running.
constexpr rt::Duration orangeHarmless = 120_frames;
// Both blinks last 170 frames, so this offset persists. The left laser goes harmless at about
// frame 53 and deadly again at 173, which is when the right one first goes harmless.
constexpr rt::Duration rightLaserDelay = 120_frames;

constexpr rt::Duration plateFlight = 40_frames;
constexpr int doorOpeningFrame = 2;

/// Level 17: the second maze, whose lasers sweep, blink and turn. Three buttons off the way free the stars.
class SpecialLevelSpace_DragPlatform : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        carrier.start();
        star1.disableMc();
        star2.disableMc();
        disableMc(ufoPlate);
        toTheDeep(
            {clip("maskMc"), centralOrangeMc, leftLazer.picture, rightLazer.picture, carrier.window, carrier.tmpSpr});
        // The second argument follows the first, so tweening the picture is enough to move the
        // deadly body with it.
        addObjectFollower(centralOrangeMc, body("centralLazerBody"), true, "central");
        addObjectFollower(ufoPlate, star3.mc, true, "ufoPlate");
        startTweenOrangeMc();
        hideOrangeMc(leftLazer);
        after(rightLaserDelay, [this] { hideOrangeMc(rightLazer); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        carrier.watchHero();
        carrier.watchFinish();
        // The exchange is evaluated only while the button is pressed. It returns the old flag and
        // sets it, so holding or pressing the button again does nothing more.
        if (button1.isPressed && !std::exchange(door1IsOpen, true)) openDoor(*door1Mc, star1);
        if (button2.isPressed && !std::exchange(star3Show, true)) movingUfoPlate();
        if (button3.isPressed && !std::exchange(door2IsOpen, true)) openDoor(*door2Mc, star2);
        carrier.follow();
        rotateLazerBody->setAngle(hub->angle());
        rotateLazerBody2->setAngle(hub2->angle());
    }

    void removeListeners() override {
        carrier.removeList();
        BasicSpecialLevel::removeListeners();
    }

private:
    // The flag flips before the target is chosen: the first leg runs to sweepBottom, the next to
    // sweepTop, and so on without end.
    void startTweenOrangeMc() {
        tweenOrangeFlag = !tweenOrangeFlag;
        rt::tween(*centralOrangeMc, {.y = tweenOrangeFlag ? sweepBottom : sweepTop},
                  {.time = sweepTime, .ease = rt::linear})
            .then(scope, [this] { startTweenOrangeMc(); });
    }

    // The body stays deadly until the fade has finished, so a half-faded beam still kills.
    void hideOrangeMc(const Barrier& laser) {
        rt::tween(*laser.picture, {.alpha = 0}, {.time = orangeFade, .delay = orangeShown, .ease = rt::linear})
            .then(scope, [this, &laser] {
                showOrangeMc(laser);
                orangeLazerBody(laser, false);
            });
    }

    void showOrangeMc(const Barrier& laser) {
        rt::tween(*laser.picture, {.alpha = 1}, {.time = orangeFade, .delay = orangeHidden, .ease = rt::linear})
            .then(scope, [this, &laser] { hideOrangeMc(laser); });
        // Runs beside the fade rather than after it, which is why its length has to cover both the
        // hidden time and the fade. The captured reference names a member of this level, so it
        // stays valid after this call returns.
        after(orangeHarmless, [&laser] { orangeLazerBody(laser, true); });
    }

    static void orangeLazerBody(const Barrier& laser, bool kills) {
        laser.body->bodyType = kills ? laser.tag : tags::none;
    }

    // The star is enabled in the same call that starts the door's animation, with no wait for the
    // door to finish.
    static void openDoor(rt::Clip& door, QX_Star& freed) {
        door.gotoAndPlay(doorOpeningFrame);
        Sounds::playSound("SndSpace_CorrectButton", 0.4);
        freed.enableMc();
    }

    void movingUfoPlate() {
        star3.mc->setAlpha(1);
        ufoPlate->setAlpha(1);
        Sounds::playSound("SndSpace_UFOFliesAway", 0.6);
        // Only the plate is tweened. The follower set up in init brings the third star along.
        rt::tween(*ufoPlate, {.y = ufoFinishPos->pixelPosition().y}, {.time = plateFlight, .ease = rt::easeOutCubic});
    }

    // The callback uses rotateLazerBody2, which is declared further down and so is initialised
    // later. It must therefore not run while the Carrier is being constructed.
    Carrier carrier{*this, {.step = dragStep, .rightLimit = rightLimit, .onFinished = [this] {
                                rotateLazerBody2->bodyType = tags::none;
                            }}};
    const rt::ClipPtr centralOrangeMc = clip("orangeMc_drag");
    const Barrier leftLazer{body("leftLazerBody"), clip("orangeMc1"), tags::yellowKill};
    const Barrier rightLazer{body("rightLazerBody"), clip("orangeMc2"), tags::yellowKill};
    const Body hub = body("rotateLazer_Body");
    const Body hub2 = body("rotateLazer2_Body");
    const Body rotateLazerBody = body("rotateLazerBody");
    const Body rotateLazerBody2 = body("rotateLazerBody2");
    const QX_TreadButton& button1 = device<QX_TreadButton>("button1");
    const QX_TreadButton& button2 = device<QX_TreadButton>("button2");
    const QX_TreadButton& button3 = device<QX_TreadButton>("button3");
    const rt::ClipPtr door1Mc = clip("door1Mc");
    const rt::ClipPtr door2Mc = clip("door2Mc");
    QX_Star& star1 = star("star1");
    QX_Star& star2 = star("star2");
    QX_Star& star3 = star("star3");
    const rt::ClipPtr ufoPlate = clip("UfoPlateMc");
    const Body ufoFinishPos = body("ufoFinishPos");
    bool tweenOrangeFlag = false;
    bool door1IsOpen = false;
    bool door2IsOpen = false;
    bool star3Show = false;
};

const RegisterScript<SpecialLevelSpace_DragPlatform> registered("SpecialLevelSpace_DragPlatform");

} // namespace
} // namespace game
