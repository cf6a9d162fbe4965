/*
 * Passes motor and target settings on to the Box2D joint behind a `Joint`, once it is known to
 * exist and to be of the right kind.
 */
#include "runtime/physics/Joint.h"

#include "runtime/physics/Native.h"

namespace rt {

std::optional<Motor> Joint::motor() const {
    // The type tag is what makes the cast below valid.
    if (!native_ || native_->GetType() != e_revoluteJoint) return {};
    const auto& hinge = static_cast<const b2RevoluteJoint&>(*native_);
    if (!hinge.IsMotorEnabled()) return {};
    return Motor{hinge.GetMotorSpeed(), hinge.GetMaxMotorTorque()};
}

void Joint::setMotor(std::optional<Motor> motor) {
    // Tested before the type, so a destroyed joint of any kind is ignored rather than refused.
    if (!native_) return;
    if (native_->GetType() != e_revoluteJoint) throw Error("only a revolute joint has a motor");
    auto& hinge = static_cast<b2RevoluteJoint&>(*native_);
    const Motor setting = motor.value_or(Motor{});
    hinge.SetMotorSpeed(Native::number(setting.speed));
    hinge.SetMaxMotorTorque(Native::number(setting.maxTorque));
    hinge.EnableMotor(motor.has_value());
}

void Joint::setTarget(Vec target) {
    if (!native_) return;
    if (native_->GetType() != e_mouseJoint) throw Error("only a mouse joint has a target");
    static_cast<b2MouseJoint&>(*native_).SetTarget(Native::vector(target));
}

} // namespace rt
