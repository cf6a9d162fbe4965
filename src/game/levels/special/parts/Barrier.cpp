/*
 * Switches a hazard by retagging its body and fading its picture, either on request or in a cycle
 * that restarts itself through timers and a tween held in the script's scope.
 */
#include "game/levels/special/parts/Barrier.h"

#include "game/general/sounds/Sounds.h"
#include "runtime/tween/Tweens.h"

namespace game {
namespace {

constexpr rt::Duration timeOn = rt::frames(60);
constexpr rt::Duration timeOff = rt::frames(80);
/// How long a blink fades.
constexpr rt::Duration TIME_ELECTRO = rt::frames(20);
constexpr rt::Duration halfFade = rt::frames(10);

} // namespace

void Barrier::arm(rt::Duration fade) const {
    body->bodyType = tag;
    BasicSpecialLevel::showMc(picture, fade);
}

void Barrier::disarm(rt::Duration fade) const {
    body->bodyType = tags::none;
    BasicSpecialLevel::hideMc(picture, fade);
}

void Barrier::switchOff() const {
    body->bodyType = tags::none;
    picture->setAlpha(0);
}

void disarmBarrier(const Body& body, const rt::DisplayObjectPtr& picture, const Disarming& how) {
    Sounds::playSound("SndSpace_Battery", how.volume);
    Barrier{body, picture}.disarm(how.fade);
}

void blinkBarrier(BasicSpecialLevel& script, const Barrier& barrier, Blinking how) {
    // Nothing is set before this first wait, so the barrier must already be in the state that
    // startsOn names. Started on at frame 0, it goes harmless at 60, begins to fade in at 160,
    // kills from 170 and goes harmless again at 240.
    script.after(how.startsOn ? timeOn : timeOff, [&script, barrier, how]() mutable {
        how.startsOn = !how.startsOn;
        if (how.startsOn) {
            if (!how.sound.empty()) Sounds::playSound(how.sound, how.volume);
            script.after(halfFade, [barrier] { barrier.body->bodyType = barrier.tag; });
        } else {
            barrier.body->bodyType = tags::none;
        }
        rt::tween(*barrier.picture, {.alpha = how.startsOn ? 1 : 0}, {.time = TIME_ELECTRO})
            .then(script.scope, [&script, barrier, how] { blinkBarrier(script, barrier, how); });
    });
}

} // namespace game
