/*
 * Keeps a clip for each animation and shows one at a time. `showAnim` settles the running
 * animation, swaps the clip, rewinds its inner timeline and lets `startAnim` set the flags and
 * hook the last frame. That hook stops the timeline, settles again and calls a handler, which may
 * show the next animation. `growlAndRevers` thus runs through growl, regular, turn and regular
 * again.
 */
#include "game/general/Zorvo.h"

#include "game/general/sounds/Sounds.h"
#include "game/utils/zDisplayObjectUtilities.h"
#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"

namespace game {
namespace {

using Anim = Zorvo::Anim;

constexpr double hoverBrightness = 1.2;

/// What one of the hero's animations is called, as an instance and in the art.
struct Animation {
    std::string_view name;
    std::string_view symbol;
    /// For a death: the frames between its end and the game-over panel.
    std::optional<int> mourning{};
};

Animation describe(Anim anim) {
    switch (anim) {
    case Anim::regular: return {"Regular", "ZorvoRegularAnim"};
    case Anim::show: return {"Show", "ZorvoShowAnim"};
    case Anim::hide: return {"Hide", "ZorvoHideAnim"};
    case Anim::turn: return {"TurnToRight", "ZorvoTurnAroundToRightAnim"};
    case Anim::shellTurnToLeft: return {"ShellTurnToLeft", "ZorvoShellTurnAroundToLeftAnim"};
    case Anim::shellTurnToRight: return {"ShellTurnToRight", "ZorvoShellTurnAroundToRightAnim"};
    case Anim::growl: return {"Growl", "ZorvoGrowlAnim"};
    case Anim::fall: return {"Fall", "ZorvoFallAnim", 5};
    case Anim::electroShock: return {"ElectroShock", "ZorvoElectroShockAnim", 20};
    case Anim::yellowKill: return {"YellowKill", "ZorvoKilledByAYellowBeamAnim", 30};
    case Anim::rocketTurn: return {"ZorvoRocketTurn", "ZorvoRocketTurnAnim"};
    case Anim::alarm: return {"ZorvoAlarmAnim", "ZorvoAlarmAnim"};
    }
    throw rt::Error("the hero has no such animation");
}

void playSoundOf(Anim anim) {
    if (anim == Anim::growl) Sounds::playSound("SndZorvoGrowl", 0.8);
    if (anim == Anim::fall) Sounds::playSound("SndFall", 0.5);
    if (anim == Anim::yellowKill) Sounds::playSound("SndSpace_smert_ot_lucha");
    if (anim == Anim::electroShock) {
        Sounds::playSound("SndElectroShock");
        Sounds::playSound("ZorvoDieRadiation", 0.5);
    }
}

bool isInShell(Anim anim) {
    return anim == Anim::hide || anim == Anim::shellTurnToLeft || anim == Anim::shellTurnToRight;
}

} // namespace

void Zorvo::showAnim(Anim anim, std::string_view label) {
    const std::optional<int> mourning = describe(anim).mourning;
    // Only the deaths have a mourning time, so a dead hero can change to another death but not
    // back to life.
    if (isDead && !mourning) return;
    if (anim == Anim::show && !isInShell(anim_)) return;

    settleAnim();
    switchClip(anim);
    const rt::ClipPtr timeline = curMc->clip("anim");
    // Comes before `startAnim`, which may send the regular pose on to another label.
    timeline->gotoAndPlay(1);
    startAnim();
    if (mourning) {
        kill();
        // A fall whose timeline has 40 frames gives 45. `kill` does not touch the counter, so it
        // is set here.
        deadCounter = timeline->totalFrames() + *mourning;
    }
    if (!label.empty()) timeline->gotoAndPlay(label);
    updatePositionZorvo();
    playSoundOf(anim);
}

void Zorvo::switchClip(Anim anim) {
    // A clip that is still his child stays cached for the next time. One that a script has moved
    // away is forgotten, so a new one is made when that animation is needed again.
    if (curMc && curMc->parent() == this) {
        removeChild(*curMc);
    } else {
        clips_.erase(anim_);
    }
    rt::ClipPtr& cached = clips_[anim];
    if (!cached) {
        cached = rt::makeClip(describe(anim).symbol);
        cached->name = describe(anim).name;
    }
    anim_ = anim;
    curMc = cached;
    addChild(curMc);
    // `turnAround` has set the direction to -1 before it shows the turn to the left, so the second
    // minus gives a scale of 1 and the clip appears as drawn.
    const bool isMirroredAgain = anim == Anim::shellTurnToLeft || anim == Anim::rocketTurn;
    curMc->setScaleX(isMirroredAgain ? -direction : direction);
    // A cached clip may still be bright from its last showing.
    highlight(false);
}

void Zorvo::startAnim() {
    switch (anim_) {
    case Anim::regular:
        isHide = false;
        showSpeedPose();
        break;
    case Anim::show:
    case Anim::hide:
        isChanging = true;
        refreshMouseInput();
        atAnimEnd(&Zorvo::changingEnd);
        break;
    case Anim::turn:
    case Anim::shellTurnToLeft:
    case Anim::shellTurnToRight: atAnimEnd(&Zorvo::turnAroundEnd); break;
    case Anim::growl:
        isChanging = true;
        atAnimEnd(&Zorvo::growlEnd);
        break;
    // No end is hooked here: he stays busy until another animation settles this one, and blocked
    // until `unblockFromClicks`.
    case Anim::alarm:
        blockFromClicks();
        isChanging = true;
        body->setStatic();
        break;
    case Anim::rocketTurn: atAnimEnd(&Zorvo::turnRocketEnd); break;
    default: break;
    }
}

void Zorvo::settleAnim() {
    animEnd_.end();
    // An interrupted hiding or coming out counts as finished. This must be read before
    // `isChanging` is cleared, because `isChangingPose` depends on it.
    if (isChangingPose()) isHide = anim_ == Anim::hide;
    isChanging = false;
    isTurning = false;
    refreshMouseInput();
}

void Zorvo::atAnimEnd(void (Zorvo::*handler)()) {
    rt::Clip& timeline = *curMc->clip("anim");
    // Frame scripts count from 0, so this is the last frame.
    timeline.addFrameScript(timeline.totalFrames() - 1, animEnd_, [this, handler, &timeline] {
        timeline.stop();
        // Has to precede the handler, which may hook the end of the next animation into
        // `animEnd_`; settling later would drop that hook.
        settleAnim();
        (this->*handler)();
    });
}

void Zorvo::changingEnd() {
    if (anim_ == Anim::show) showAnim(Anim::regular);
    // The pointer may have rested on him throughout, with no new hover event to light up the new
    // clip.
    highlight(hitTestBounds(rt::engine().input().pointer()));
}

void Zorvo::turnAroundEnd() {
    // After a turn in the shell he stays in its last frame, still hidden, and `isInShell` lets a
    // later `show` bring him out.
    if (anim_ != Anim::turn) return;
    showAnim(Anim::regular);
    push();
}

void Zorvo::growlEnd() {
    showAnim(Anim::regular);
}

void Zorvo::growlAndRevers() {
    if (isDead) return;
    showAnim(Anim::growl);
    atAnimEnd(&Zorvo::growlAndReversEnd);
}

void Zorvo::growlAndReversEnd() {
    growlEnd();
    turnAround();
    // Toggles the spin before the turn ends: from 1.2 it becomes 0, so the push in `turnAroundEnd`
    // then has no torque.
    torgueStop();
}

void Zorvo::showSpeedPose() {
    const bool isFast = curSpeedText == Speed::fast;
    curMc->gotoAndStop(isFast ? "Fast" : "Standard");
    if (isFast) return;
    curMc->clip("anim")->gotoAndPlay(hasSlowedDown_ ? "toStandard" : "loop");
    hasSlowedDown_ = false;
}

void Zorvo::highlight(bool isOn) {
    // Only these two poses ever change their brightness, so the others need no reset.
    if (anim_ != Anim::regular && anim_ != Anim::hide) return;
    zDisplayObjectUtilities::setBrightnessMc(*curMc, isOn ? hoverBrightness : 1);
}

} // namespace game
