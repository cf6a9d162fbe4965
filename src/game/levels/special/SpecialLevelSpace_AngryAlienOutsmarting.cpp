/*
 * Ties a star to a hat that can be lifted again and again, and a covered button to a tread button.
 * Lifting the hat disarms it until its animation nears the end, when the update arms it again;
 * collecting the star ends this cycle. The tread button's published handler turns off a barrier
 * and slides the cover away.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr double coverDrop = 100;

/// Level 14: the gravity button lies under a cover until the floor button is pressed. One star is under a hat.
class SpecialLevelSpace_AngryAlienOutsmarting : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        rt::trace(">>> SpecialLevelSpace_AngryAlienOutsmarting");
        toTheDeepUnder(clip("alienAngry1"), zorvo);
        makeInviting(*this, hatMc);
        star1.disableMc();
        disableMc(clip("satelliteMc"));
        disableMc(clip("planetMc"));
        toTheDeep(shawlMc);

        on(clip("buttonDoor1"), rt::Mouse::click, [this] { onButtonDoor1_Click(); });
        onPress(hatMc, [this] { liftHat(); });
        publish("onTreadButton1_Pressed", [this] { onTreadButton1_Pressed(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        // In a clip of 40 frames this holds at frame 39. The check for the star matters because
        // the animation may still be playing when the star is collected, and would otherwise arm
        // the hat again.
        if (hatMc->currentFrame() == hatMc->totalFrames() - 1 && !iStarCollected("star1")) {
            rt::trace("Шляпу можно нажимать");
            hatIsArmed = true;
        }
    }

    void onStar1Collected() override {
        hatIsArmed = false;
        hatMc->handCursor = false;
        disableMc(hatMc);
    }

private:
    void onButtonDoor1_Click() {
        rt::trace(">>>> onButtonDoor1_Click");
        switchDoor("compDoor2");
    }

    void liftHat() {
        if (!hatIsArmed) return;
        // Disarmed before the animation starts, so further presses cannot restart it midway.
        hatIsArmed = false;
        Sounds::playSound("SndSpace_LeafDrop", 0.2);
        hatMc->gotoAndPlay("clickHat");
        // The star is disabled in `init`, so it cannot be collected before the first lift.
        star1.enableMc();
    }

    void onTreadButton1_Pressed() {
        rt::trace(">>>> onTreadButton1_Pressed");
        disarmBarrier(body("electro2Body"), clip("electro2Mc"), {.volume = 0.6, .fade = 16_frames});
        Sounds::playSound("SndSpace_PanelOpen", 0.6);
        // Positive y is down: a cover at 200 ends at 300.
        rt::tween(*coverGravityBtn, {.y = coverGravityBtn->y() + coverDrop}, {.time = 40_frames});
    }

    const rt::ClipPtr hatMc = clip("hatMc");
    const rt::ClipPtr shawlMc = clip("shawlMc");
    const rt::ClipPtr coverGravityBtn = clip("coverGravityBtn");
    QX_Star& star1 = star("star1");
    bool hatIsArmed = true;
};

const RegisterScript<SpecialLevelSpace_AngryAlienOutsmarting> registered("SpecialLevelSpace_AngryAlienOutsmarting");

} // namespace
} // namespace game
