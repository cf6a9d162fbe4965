/*
 * Guides the player through the first level with hints that named triggers show and hide, and runs
 * the winch that lifts the door. A trigger slides a panel up to uncover the first star, and
 * collecting that star starts the rope sound, the door and the wheels together. The door's tween
 * decides when the winch ends: its callback sets doorIsOpen, which silences the sound and keeps
 * the wheel from starting another turn.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Hints.h"

namespace game {
namespace {

constexpr double doorLift = 100;
constexpr double fullTurn = 360;
constexpr double ropeVolume = 0.7;
constexpr auto ropeLoop = "sndRope";

/// Level 1: two hints teach the gravity button; at the gate a panel uncovers the star that starts the winch.
class SpecialLevelSpace_First : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        makeTransparent(*this, {"gravityHint", "gravityHint2", "starCollectingHint", "arrowHint_Star1",
                                "arrowHint_Star2", "arrowHint_Star3"});
        addObjectFollower(body("grandpaBody"), clip("grandpaMc"));
        localise(*this, {"gravityHint", "starCollectingHint", "gravityHint2", "controlCenerMc"});

        publishTraced(*this, "onGravityHintTrigger", [this] { onGravityHintTrigger(); });
        publishTraced(*this, "onGravityHintTrigger2", [this] { onGravityHintTrigger2(); });
        publishTraced(*this, "onGravityHintTrigger3", [this] { onGravityHintTrigger3(); });
        publishTraced(*this, "onGravityHintTrigger4", [this] { onGravityHintTrigger4(); });
        publishTraced(*this, "onCloseDoorTrigger", [this] { onCloseDoorTrigger(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        // The first wheel alone is tweened and the others copy it each frame, the third in the
        // opposite direction: 90 degrees gives 90 and -90.
        wheel2->setRotation(wheel1->rotation());
        wheel3->setRotation(-wheel1->rotation());
        // The flag is set in a tween callback and read here, so the sound ends on the next update.
        // The call then repeats on later frames.
        if (doorIsOpen) Sounds::stopLoopSound(ropeLoop);
    }

    void onStar1Collected() override {
        rt::trace("Собрали звезду 1");
        hideMc(clip("arrowHint_Star1"));
        hideMc(starHint);
        Sounds::playLoop("SndConveyor", ropeVolume, ropeLoop);
        pointAtStarsLeft(*this);
        liftDoor();
        turnWheel();
    }

    void onStar2Collected() override {
        rt::trace("Собрали звезду 2");
        hideMc(clip("arrowHint_Star2"));
    }

    void onStar3Collected() override { hideMc(clip("arrowHint_Star3")); }

private:
    void onGravityHintTrigger() { showMc(gravityHint); }

    void onGravityHintTrigger2() {
        hideMc(gravityHint);
        sinkHint(gravityHint);
    }

    // Hides the first hint again, so the swap to the second one also holds if the trigger before
    // it has not run.
    void onGravityHintTrigger3() {
        hideMc(gravityHint);
        showMc(gravityHint2);
        raiseHint(gravityHint2);
    }

    void onGravityHintTrigger4() {
        hideMc(gravityHint);
        hideMc(gravityHint2);
        sinkHint(gravityHint2);
    }

    // The panel rises by its own height, just enough to clear the place it covered. The hints wait
    // 1 s and fade in over 0.8 s, so they are fully drawn at 1.8 s, shortly before the panel stops
    // at 2 s.
    void onCloseDoorTrigger() {
        Sounds::playSound("SndSpace_PanelOpen");
        rt::tween(*starDoor, {.y = starDoor->y() - starDoor->height()}, {.time = 2_s, .ease = rt::linear});
        for (const rt::ClipPtr& hint : {starHint, clip("arrowHint_Star1")}) {
            rt::tween(*hint, {.alpha = 1}, {.time = 0.8_s, .delay = 1_s, .ease = rt::linear});
        }
    }

    void liftDoor() {
        // From here on the body follows the picture, so the tween below lifts the obstacle along
        // with what is drawn.
        addObjectFollower(door, doorBody);
        rt::tween(*door, {.y = door->y() - doorLift}, {.time = 7_s, .ease = rt::linear}).then(scope, [this] {
            doorIsOpen = true;
            // A turn takes 4 s and the door 7 s, so the wheel is in the middle of its second turn.
            // Removing its tween stops it at once instead of letting that turn run out.
            rt::engine().tweens().remove(*wheel1);
        });
    }

    // Each finished turn starts the next through this method, until doorIsOpen ends the chain.
    void turnWheel() {
        if (doorIsOpen) return;
        rt::tween(*wheel1, {.rotation = fullTurn}, {.time = 4_s, .ease = rt::linear}).then(scope, [this] {
            turnWheel();
        });
    }

    const rt::ClipPtr gravityHint = clip("gravityHint");
    const rt::ClipPtr gravityHint2 = clip("gravityHint2");
    const rt::ClipPtr starHint = clip("starCollectingHint");
    const rt::ClipPtr starDoor = clip("starDoorMc1");
    const rt::ClipPtr door = clip("doorMc");
    const Body doorBody = body("doorBody");
    const rt::ClipPtr wheel1 = clip("wheel1");
    const rt::ClipPtr wheel2 = clip("wheel2");
    const rt::ClipPtr wheel3 = clip("wheel3");
    bool doorIsOpen = false;
};

const RegisterScript<SpecialLevelSpace_First> registered("SpecialLevelSpace_First");

} // namespace
} // namespace game
