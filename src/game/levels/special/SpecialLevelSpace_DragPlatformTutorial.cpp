/*
 * Sets up a maze in which one switch swaps two sets of electric bars while two lasers blink out of
 * step. The blinking is left to blinkBarrier, and the bars are set from a single flag that each
 * press flips. The Carrier is started in init, driven from the frame update and released in
 * removeListeners, and it calls back here to play the platform hint.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Carrier.h"

namespace game {
namespace {

constexpr double dragStep = 20;
constexpr rt::Duration secondLaserDelay = 20_frames;
constexpr rt::Duration barFade = 4_frames;
constexpr double laserVolume = 0.5;
constexpr auto laserSound = "SndSpace_L8_S2_laser_in";

/// Level 8: the first maze. A switch swaps two sets of electric bars, and two lasers blink.
class SpecialLevelSpace_DragPlatformTutorial : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        carrier.start();
        for (const char* name : {"alarm_Mc", "redLazerMc"}) disableMc(clip(name));
        // Matches switchElectroFlag, which starts false: the second bar is on exactly when the
        // flag is true. The first press therefore arms it and disarms the other two.
        bar2.switchOff();
        // Hides the picture for the 20 frames before the second laser's blink begins, which starts
        // in the off state.
        lazer2.picture->setAlpha(0);
        after(secondLaserDelay, [this] { startShowHideLazer2(); });
        startShowHideLazer1();
        // Holds the hint on its first frame until the Carrier's onBoarded callback plays it from
        // there.
        hintPlatformMc->gotoAndStop(1);
        disableMc(hintPlatformMc);
        toTheDeep({carrier.window, carrier.tmpSpr, lazer1.picture, lazer2.picture, bar1.picture, bar2.picture,
                   bar3.picture, hintPlatformMc});
        onPress(clip("buttonElectroMc"), [this] { electroSwitchMouseEvent(); });
        publish("onHideHintTrigger", [this] { onHideHintTrigger(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        carrier.watchHero();
        carrier.follow();
        carrier.watchFinish();
    }

    void removeListeners() override {
        carrier.removeList();
        BasicSpecialLevel::removeListeners();
    }

private:
    void onHideHintTrigger() {
        rt::trace(">>>>onHideHintTrigger");
        hideMc(hintPlatformMc, defaultFade, true);
    }

    void startShowHideLazer1() { blinkBarrier(*this, lazer1, {.sound = laserSound, .volume = laserVolume}); }

    void startShowHideLazer2() {
        blinkBarrier(*this, lazer2, {.startsOn = false, .sound = laserSound, .volume = laserVolume});
    }

    // The flag flips first, and the three bars are then set from its new value. The second always
    // gets the opposite of the first and third, so the two sets cannot drift apart however often
    // the switch is pressed.
    void electroSwitchMouseEvent() {
        switchElectroFlag = !switchElectroFlag;
        Sounds::playSound("SndButtonGroundOn");
        Sounds::playSound("SndSpace_Battery", 0.5);
        setBar(bar2, switchElectroFlag);
        setBar(bar1, !switchElectroFlag);
        setBar(bar3, !switchElectroFlag);
    }

    static void setBar(const Barrier& bar, bool isOn) {
        if (isOn) {
            bar.arm(barFade);
        } else {
            bar.disarm(barFade);
        }
    }

    const rt::ClipPtr hintPlatformMc = clip("hintPlatformMc");
    // The callback reads hintPlatformMc, so that member is declared above the Carrier and is
    // already initialised when the Carrier is constructed.
    Carrier carrier{*this, {.step = dragStep, .onBoarded = [this] { hintPlatformMc->gotoAndPlay(1); }}};
    const Barrier bar1{body("elektro1Body"), clip("elektro1Mc")};
    const Barrier bar2{body("elektro2Body"), clip("elektro2Mc")};
    const Barrier bar3{body("elektro3Body"), clip("elektro3Mc")};
    const Barrier lazer1{body("lazerBody1"), clip("lazerMc1"), tags::yellowKill};
    const Barrier lazer2{body("lazerBody2"), clip("lazerMc2"), tags::yellowKill};
    bool switchElectroFlag = false;
};

const RegisterScript<SpecialLevelSpace_DragPlatformTutorial> registered("SpecialLevelSpace_DragPlatformTutorial");

} // namespace
} // namespace game
