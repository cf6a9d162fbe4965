/*
 * Moves two electric barriers in alternating strokes by chaining tweens: when a stroke ends, it
 * flips its barrier's flag and starts the next one. The two chains run separately and keep step
 * only because they start together and their strokes last equally long. `init` must come first, as
 * it hides the discharges and ties the bodies to the pictures.
 */
#include "game/levels/special/parts/SweepingBarriers.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/special/parts/Doors.h"
#include "runtime/Engine.h"

namespace game {
namespace {

using namespace rt::literals;

/// The length of a stroke.
constexpr rt::Duration TIME_ELECTRO1 = 4_s;
constexpr rt::Duration dischargeFade = 0.4_s;
constexpr rt::Timing slide{.time = 0.5_s, .ease = rt::linear};

} // namespace

void SweepingBarriers::init() {
    for (const Sweeper* barrier : {&upper, &lower}) {
        const rt::DisplayObjectPtr picture = barrier->discharge().picture;
        picture->visible = false;
        picture->setAlpha(0);
    }
    script.addObjectFollower(electroMc1, electro1Body, true, "electro1");
    script.addObjectFollower(electroMc2, electro2Body, true, "electro2");
}

void SweepingBarriers::setPositionElectro() {
    for (const Sweeper* barrier : {&upper, &lower}) rt::tween(*barrier->mc, {.y = barrier->atRest}, slide);
    // The wait outlasts the 0.5 s slide, so that no stroke begins while its barrier is still being
    // moved to rest.
    script.after(0.9_s, [this] {
        electro1Drag();
        electro2Drag();
    });
}

void SweepingBarriers::setPositionElectroEndGame() {
    for (const Sweeper* barrier : {&upper, &lower}) {
        // The running stroke would call the next one at its end, so it has to go before the
        // barrier is withdrawn.
        rt::engine().tweens().remove(*barrier->mc);
        rt::tween(*barrier->mc, {.y = barrier->withdrawn}, slide);
    }
}

void SweepingBarriers::electro1Drag() {
    flagElectroMc1Active = !flagElectroMc1Active;
    stroke(upper, flagElectroMc1Active).then(script.scope, [this] { electro1Drag(); });
}

void SweepingBarriers::electro2Drag() {
    flagElectroMc2Active = !flagElectroMc2Active;
    // The flag is used inverted, unlike the upper one's. The first stroke is thus a harmless one
    // to the place where the barrier already rests, which puts it 4 s behind.
    stroke(lower, !flagElectroMc2Active).then(script.scope, [this] { electro2Drag(); });
}

rt::Tween& SweepingBarriers::stroke(const Sweeper& barrier, bool isArmed) {
    const Barrier discharge = barrier.discharge();
    if (isArmed) {
        discharge.picture->visible = true;
        Sounds::playSound("SndSpace_Battery");
        discharge.arm(dischargeFade);
    } else {
        discharge.disarm(dischargeFade);
    }
    barrier.lamp->gotoAndStop(isArmed ? lampLit : lampDark);
    return rt::tween(*barrier.mc, {.y = isArmed ? barrier.strokeEnd : barrier.atRest},
                     {.time = TIME_ELECTRO1, .ease = rt::linear});
}

} // namespace game
