/*
 * Runs an alien that waits, shuttles along one axis or goes for the hero. Shuttle legs chain
 * themselves: the end of each tween starts the next with its ends swapped. touchZorvo and
 * onGetZorvo both detach the body, fly the clip to the hero and finish in eat, which plays the
 * sounds and hides him. They differ in when the hero's deadCounter is set: at once after a touch,
 * but only after the meal in a hunt.
 */
#include "game/general/QX_Mechanism/QX_AlienAngry.h"

#include "game/general/Zorvo.h"
#include "game/general/mechanism/Creature.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "runtime/Engine.h"

#include <utility>

namespace game {

using namespace rt::literals;

namespace {

constexpr int eatingFrame = 167;
/// The frames until the game is over, counted from the touch and from the end of a hunt.
constexpr int framesAfterTouch = 125;
constexpr int framesAfterHunt = 85;
/// A hunt that would be over too soon to be seen is drawn out.
constexpr double shortestHunt = 0.25;
constexpr double drawnOutHunt = 0.5;

} // namespace

QX_AlienAngry::QX_AlienAngry(GameLevel& level, rt::ClipPtr clip) : Device(level), alienMc(std::move(clip)) {
    alienMc->setMouseInput(false);
    alienBody = createCreatureBody(level, alienMc, {.tag = tags::angryAlien, .friction = 0.2, .restitution = 0});
    alienBody->SetMechanism(this);
}

void QX_AlienAngry::setShuttle(bool flag) {
    isShuttle = flag;
    // Clearing the flag does no more than that: the wings stay shown and the body stays static.
    if (!flag) return;
    showWings();
    alienBody->setStatic();
}

void QX_AlienAngry::moveShuttle(const Flight& flight) {
    // exchange returns the old value, so only the first call records the flight and the starting
    // coordinate. A later call sends the clip towards the same finish again.
    if (!std::exchange(isFollower, true)) {
        flight_ = flight;
        start_ = flight.kind == Axis::horizontal ? alienMc->x() : alienMc->y();
    }
    flyLeg(start_, flight_.finish);
}

void QX_AlienAngry::flyLeg(double from, double to) {
    const rt::Goal goal = flight_.kind == Axis::horizontal ? rt::Goal{.x = to} : rt::Goal{.y = to};
    // The tween leaves from wherever the clip is; from matters only as the next goal. With a start
    // of 100 and a finish of 300, the legs end at 300, 100, 300 and so on.
    rt::tween(*alienMc, goal, {flight_.time, flight_.delay, rt::linear}).then(listeners, [=, this] {
        flyLeg(to, from);
    });
}

void QX_AlienAngry::stopMoveShuttle() {
    if (isFollower) rt::engine().tweens().remove(*alienMc);
}

void QX_AlienAngry::touchZorvo() {
    rt::trace("{} has touched Zorvo", name);
    isTouchedZorvo = true;
    leaveBody();
    Zorvo& zorvo = *level.zorvo;
    if (zorvo.direction == -1) alienMc->setScaleX(-alienMc->scaleX());
    // A leg that ended during the pounce would start another, and that would take the pounce over.
    stopMoveShuttle();
    rt::tween(*alienMc, {.rotation = 0}, {.time = 0.1_s, .ease = rt::linear});
    rt::tween(*alienMc, {.x = zorvo.x(), .y = zorvo.y()}, {.time = 0.3_s, .ease = rt::linear}).then(listeners, [this] {
        eat();
    });
    // Set at touch time, so the 125 frames include the 0.3 seconds of the pounce.
    zorvo.deadCounter = framesAfterTouch;
}

void QX_AlienAngry::onGetZorvo(double seconds, rt::Point target, bool stopLoop) {
    showWings();
    leaveBody();
    // A hunt of 0.1 seconds is stretched to 0.5, while one of exactly 0.25 keeps its time.
    const rt::Timing hunt{.time = rt::seconds(seconds < shortestHunt ? drawnOutHunt : seconds), .ease = rt::linear};
    rt::tween(*alienMc, {.x = target.x, .y = target.y}, hunt).then(listeners, [this, stopLoop] {
        eat();
        level.zorvo->deadCounter = framesAfterHunt;
        if (stopLoop) Sounds::fadeAndStopLoopSound("alarm", 0.01);
    });
}

void QX_AlienAngry::showWings() {
    alienMc->clip("wingsMc")->setAlpha(1);
}

void QX_AlienAngry::leaveBody() {
    // As a static sensor without user data, the body no longer pushes anything or stands for this
    // alien, which leaves the clip to the tween.
    alienBody->setSensor(true);
    alienBody->setStatic();
    alienBody->userData.reset();
}

void QX_AlienAngry::eat() {
    Sounds::playSound("SndSpace_caterpillar_eatzorvo");
    Sounds::playSound("SndSpace_monstr_est_zorvoa");
    alienMc->clip("anim")->gotoAndPlay(eatingFrame);
    level.zorvo->setAlpha(0);
}

void QX_AlienAngry::removeListeners() {
    rt::engine().tweens().removeAll();
}

} // namespace game
