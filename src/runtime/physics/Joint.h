#pragma once

#include "runtime/physics/Handle.h"
#include "runtime/physics/Vec.h"

#include <optional>

class b2Joint;

namespace rt {

/// Turns a revolute joint's second body against its first, in radians a second.
struct Motor {
    double speed = 0;
    double maxTorque = 0;

    bool operator==(const Motor&) const = default;
};

/// A joint, made by the `World`. It is destroyed with either of its bodies, and then ignores what it is told.
class Joint {
public:
    bool exists() const { return native_ != nullptr; }

    std::optional<Motor> motor() const;
    /// Switches the motor on or off. Throws Error unless this is a revolute joint.
    void setMotor(std::optional<Motor> motor);
    /// Where the body is pulled to. Throws Error unless this is a mouse joint.
    void setTarget(Vec target);

private:
    friend class World;
    friend struct Native;

    b2Joint* native_ = nullptr;
    std::weak_ptr<Joint> self_;
};

} // namespace rt
