/*
 * Collects the rollers' bodies and joints by name once the level has loaded, then runs or halts
 * them together. Halting both removes the motors and fixes the bodies. A check on every frame
 * winds large angles back, and removal destroys the bodies.
 */
#include "game/general/QX_Mechanism/QX_Conveyor.h"

#include "game/levels/GameLevel.h"

#include <cmath>

namespace game {
namespace {

constexpr double motorTorque = 1000;
constexpr double largestDegrees = 10000;
/// A whole number of turns, so that nothing is seen to jump.
constexpr double wrapDegrees = 28 * 360;

} // namespace

QX_Conveyor::QX_Conveyor(GameLevel& level, std::vector<std::string> arrObject, double speed)
    : Device(level), arrObject(std::move(arrObject)), speed_(speed) {}

void QX_Conveyor::initAfterInit() {
    rt::trace("> initAfterInit");
    for (const auto& base : arrObject) {
        const Body body = level.getBodyByName(base + "_Body");
        // Only the first joint gets the motor, so each roller needs at least one.
        if (!body || body->joints().empty()) throw rt::Error("the roller '" + base + "' has no body on a joint");
        if (!statusMotor) body->setStatic();
        arrBody.push_back(body);
        arrJoint.push_back(body->joints().front());
    }
    setMotors(statusMotor);
    if (!arrBody.empty()) everyFrame([this] { keepAnglesSmall(); });
}

void QX_Conveyor::playConveyor(bool on) {
    for (const auto& body : arrBody) body->setMotion(on ? rt::Motion::dynamic : rt::Motion::fixed);
    setMotors(on);
}

void QX_Conveyor::setMotors(bool on) {
    const auto motor = on ? std::optional(rt::Motor{speed_, motorTorque}) : std::nullopt;
    for (const auto& joint : arrJoint) joint->setMotor(motor);
}

void QX_Conveyor::keepAnglesSmall() {
    const double degrees = rt::toDegrees(arrBody.front()->angle());
    // At 10001 degrees the wrap is 28 * 360 = 10080, which leaves -79; copysign makes it work the
    // same way for backward turns. The first roller is measured for all, so they are expected to
    // turn in step.
    if (std::abs(degrees) <= largestDegrees) return;
    const double wrap = rt::toRadians(std::copysign(wrapDegrees, degrees));
    for (const auto& body : arrBody) body->setAngle(body->angle() - wrap);
}

void QX_Conveyor::removeListeners() {
    for (const auto& body : arrBody) level.m_world->destroyBody(body);
    // With both lists empty, a later playConveyor finds nothing to touch.
    arrBody.clear();
    arrJoint.clear();
    rt::trace("+++++++++++++++removeListeners QX_Conveyor");
}

} // namespace game
