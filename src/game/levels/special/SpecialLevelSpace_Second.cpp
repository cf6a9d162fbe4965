/*
 * Slides two doors apart while a button is held, and shows the tutorial hints as the hero reaches
 * their triggers. init hides the hints, ties clips and bodies together and publishes the handlers
 * by name. The doors are moved by updateSpecialLevel, which reads the button on each update; the
 * published openUpDownDoor only makes the sound. Flags carry the state between the two sides: a
 * trigger arms the click hint and the update dismisses it, and the doors' stop flags bring on the
 * next hint.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Hints.h"

namespace game {
namespace {

/// Pixels a frame.
constexpr double SPEED_LEAVE = 0.3;
// Doors move in steps of 0.3 and stop at the first position on or past their end, so they may
// overshoot slightly: from 43.2 the upper door goes to 42.9 and stays.
constexpr double upDoorEnd = 43;
constexpr double downDoorEnd = 443.5;
// One key for adding, starting and stopping the link, so the three calls cannot drift apart.
constexpr auto hintFollower = "hintClickZorvo";

/// Level 2: two electric doors slide apart for as long as the hero holds the button down, which he does by hiding.
class SpecialLevelSpace_Second : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        makeTransparent(*this, {"hint_ClickZorvo", "hint_ClickZorvoAgain", "gravityHint", "gravityHint2",
                                "arrowHint_Star1", "arrowHint_Star2", "arrowHint_Star3"});
        // These are switched off as well as made transparent, and reveal switches them on again
        // before showMc. gravityHint2 is left out, since onGravityHintTrigger3 calls showMc alone.
        for (const rt::ClipPtr& hint : {clickHint, clickAgainHint, gravityHint}) hint->visible = false;
        disableMc(clip("grillDoorMc"));
        // onZorvoStopTrigger starts this link and dismissClickHint stops it, so the hint keeps up
        // with the hero only while it is wanted.
        addObjectFollower(zorvo, clickHint, false, hintFollower, false);
        addObjectFollower(upDoor, electroBody, false, "electroBody");
        addObjectFollower(downDoor, body("electro2Body"), false, "electro2Body");
        localise(*this, {"gravityHint", "hint_Tutorial1", "gravityHint2", "controlCenerMc"});
        GameMechanics::changeLanguageMc(clickHint->clip("hintClickZorvo"));
        GameMechanics::changeLanguageMc(clickAgainHint->clip("textMc"));

        publish("openUpDownDoor", [this] { openUpDownDoor(); });
        publishTraced(*this, "onZorvoStopTrigger", [this] { onZorvoStopTrigger(); });
        publishTraced(*this, "onZorvoHideClickAgainTrigger", [this] { onZorvoHideClickAgainTrigger(); });
        publishTraced(*this, "onGravityHintTrigger2", [this] { onGravityHintTrigger2(); });
        publishTraced(*this, "onZorvoHintStarsBodyTrigger", [this] { onZorvoHintStarsBodyTrigger(); });
        publishTraced(*this, "onGravityHintTrigger3", [this] { onGravityHintTrigger3(); });
        publishTraced(*this, "onGravityHintTrigger4", [this] { onGravityHintTrigger4(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (button.isPressed) {
            // The button being down is not enough; the hero must be hiding too. dismissClickHint
            // clears the flag, so this runs once for each time the hint is armed.
            if (zorvo->isHide && flagHintClickZorvo) dismissClickHint();
            slideDoors();
        }
        // Runs once, when both doors have stopped; without flagDeactivateBody the hint would be
        // revealed again on every update. Only electroBody loses its type here, not the lower
        // door's body.
        if (flagUpDoorStop && flagDownDoorStop && !flagDeactivateBody) {
            reveal(clickAgainHint);
            electroBody->bodyType = tags::none;
            flagDeactivateBody = true;
        }
    }

    void onStar1Collected() override { hideMc(clip("arrowHint_Star1")); }
    void onStar2Collected() override { hideMc(clip("arrowHint_Star2")); }
    void onStar3Collected() override { hideMc(clip("arrowHint_Star3")); }

private:
    void openUpDownDoor() {
        rt::trace("---------openUpDownDoor---------");
        // Silent if the button is already up when the name is fired.
        if (button.isPressed) Sounds::playSound("SndSpace_PanelOpen");
    }

    void onZorvoStopTrigger() {
        reveal(clickHint);
        startUpdateObjectFollower(hintFollower);
        flagHintClickZorvo = true;
    }

    void onZorvoHideClickAgainTrigger() { hideMc(clickAgainHint); }

    void onGravityHintTrigger2() {
        reveal(gravityHint);
        raiseHint(gravityHint2);
    }

    void onZorvoHintStarsBodyTrigger() {
        hideMc(gravityHint);
        pointAtStarsLeft(*this);
    }

    void onGravityHintTrigger3() { showMc(gravityHint2); }

    void onGravityHintTrigger4() { hideMc(gravityHint2); }

    static void reveal(const rt::ClipPtr& hint) {
        hint->visible = true;
        showMc(hint);
    }

    void dismissClickHint() {
        stopUpdateObjectFollower(hintFollower);
        hideMc(clickHint);
        hideMc(clip("hint_Tutorial1"));
        flagHintClickZorvo = false;
    }

    // Tests before it moves, so a stop flag is set one pressed update after the door's last step.
    // Nothing moves the doors back: letting go leaves them where they are, and the next press
    // carries on from there.
    void slideDoors() {
        flagUpDoorStop = upDoor->y() <= upDoorEnd;
        if (!flagUpDoorStop) upDoor->setY(upDoor->y() - SPEED_LEAVE);
        flagDownDoorStop = downDoor->y() >= downDoorEnd;
        if (!flagDownDoorStop) downDoor->setY(downDoor->y() + SPEED_LEAVE);
    }

    // Held by reference, so each update sees the button's present state.
    const QX_TreadButton& button = device<QX_TreadButton>("button2");
    const rt::ClipPtr upDoor = clip("upDoorMc");
    const rt::ClipPtr downDoor = clip("downDoorMc");
    const Body electroBody = body("electroBody");
    const rt::ClipPtr clickHint = clip("hint_ClickZorvo");
    const rt::ClipPtr clickAgainHint = clip("hint_ClickZorvoAgain");
    const rt::ClipPtr gravityHint = clip("gravityHint");
    const rt::ClipPtr gravityHint2 = clip("gravityHint2");
    bool flagHintClickZorvo = false;
    bool flagUpDoorStop = false;
    bool flagDownDoorStop = false;
    bool flagDeactivateBody = false;
};

const RegisterScript<SpecialLevelSpace_Second> registered("SpecialLevelSpace_Second");

} // namespace
} // namespace game
