#pragma once

#include "runtime/physics/Handle.h"
#include "runtime/physics/Vec.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class b2Body;

namespace rt {

class Body;
class Joint;

/// How a body moves: not at all, by the velocity that it is given, or under forces.
enum class Motion { fixed, kinematic, dynamic };

struct BodyDefinition {
    Motion motion = Motion::fixed;
    Vec position{};
    double angle = 0;
    bool fixedRotation = false;
    /// Continuous collision, for what is fast.
    bool isBullet = false;
};

/// Shapes lie in their body's coordinates.
struct Box {
    Vec size{};
    Vec centre{};
    double angle = 0;
};

struct Circle {
    double radius = 0;
    Vec centre{};
};

struct Fixture {
    std::variant<Box, Circle> shape{};
    double density = 0;
    double friction = 0.2;
    double restitution = 0;
    bool isSensor = false;
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
};

/// A copy of what the last step found: the bounds of two bodies overlap, and their shapes may touch.
struct Contact {
    Handle<Body> other;
    bool isTouching = false;
};

/// A rigid body, made by `World::createBody`. Units are metres, seconds and radians; a value that is not finite
/// throws Error. Once destroyed it stays where it was, at rest and static, and ignores what it is told.
class Body {
public:
    Body() = default;
    virtual ~Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    bool exists() const { return native_ != nullptr; }

    Motion motion() const;
    /// A change drops the body's contacts until the next step.
    void setMotion(Motion motion);

    Vec position() const;
    double angle() const;
    /// These place the body and leave its velocities alone.
    void setPosition(Vec position) { place(position, angle()); }
    void setAngle(double angle) { place(position(), angle); }
    void place(Vec position, double angle);

    Vec linearVelocity() const;
    double angularVelocity() const;
    void setLinearVelocity(Vec velocity);
    void setAngularVelocity(double velocity);

    void applyImpulse(Vec impulse, Vec worldPoint);
    /// Acts for the next step.
    void applyTorque(double torque);
    /// Gives the body a gravity in place of the world's, or the world's again.
    void setGravity(std::optional<Vec> gravity) { gravity_ = gravity; }

    /// A dynamic body without any density weighs one kilogram.
    double mass() const;
    void resetMass();
    /// Resizes the body's circles. The mass stays until `resetMass`.
    void setRadius(double radius);

    bool isSensor() const;
    /// Makes every fixture a sensor, which reports contacts but stops nothing, or solid.
    void setSensor(bool isSensor);
    bool contains(Vec point) const;

    /// A contact needs one of its bodies to be dynamic, for sensors too.
    std::vector<Contact> contacts() const;
    /// The newest first.
    std::vector<Handle<Joint>> joints() const;

private:
    friend class World;
    friend struct Native;

    b2Body* native_ = nullptr;
    std::weak_ptr<Body> self_;
    std::optional<Vec> gravity_;
    Vec lastPosition_;
    double lastAngle_ = 0;
};

} // namespace rt
