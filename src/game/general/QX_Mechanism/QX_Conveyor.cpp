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
        if (!body || body->joints().empty()) throw rt::Error("the roller '" + base + "' has no body on a joint");
        rollers_.push_back({body, body->joints().front()});
    }
    playConveyor(statusMotor);
    if (!rollers_.empty()) everyFrame([this] { keepAnglesSmall(); });
}

void QX_Conveyor::playConveyor(bool on) {
    for (const auto& [body, joint] : rollers_) {
        body->setMotion(on ? rt::Motion::dynamic : rt::Motion::fixed);
        joint->setMotor(on ? std::optional(rt::Motor{speed_, motorTorque}) : std::nullopt);
    }
}

void QX_Conveyor::keepAnglesSmall() {
    const double degrees = rt::toDegrees(rollers_.front().body->angle());
    if (std::abs(degrees) <= largestDegrees) return;
    const double wrap = rt::toRadians(std::copysign(wrapDegrees, degrees));
    for (const auto& roller : rollers_) roller.body->setAngle(roller.body->angle() - wrap);
}

void QX_Conveyor::removeListeners() {
    for (const auto& roller : rollers_) level.m_world->destroyBody(roller.body);
    rollers_.clear();
    rt::trace("+++++++++++++++removeListeners QX_Conveyor");
}

} // namespace game
