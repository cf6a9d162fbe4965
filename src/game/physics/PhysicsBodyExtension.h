#pragma once

#include "game/physics/Tags.h"
#include "game/physics/Units.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/Joint.h"

#include <string>

namespace rt {
class DisplayObject;
}

namespace game {

class Device;
class PhysicsBodyExtension;

using Body = rt::Handle<PhysicsBodyExtension>;
using Joint = rt::Handle<rt::Joint>;

/// A body of a level: the physics body with the game's name, tag, picture and gravity on it.
///
/// While either gravity flag is set it falls by its custom gravity. Normally that is the level's own vector, which
/// all bodies share, so that a flip turns them together.
class PhysicsBodyExtension : public rt::Body {
public:
    /// The gravity type whose own vector is mirrored by a flip. Every body has it.
    static constexpr int mirroredGravity = 1;

    /// Not unique; an empty one is never found.
    std::string name;
    /// One of `tags`.
    std::string bodyType;
    bool mouseDrag = false;
    /// The picture, which the level moves to the body after every step.
    std::shared_ptr<rt::DisplayObject> userData;
    bool rotateUserData = true;
    const rt::DisplayObject* objOwner = nullptr;

    rt::Point pixelPosition() const { return toPixels(position()); }
    void quietenBody();
    void setStatic() { setMotion(rt::Motion::fixed); }
    void setDynamic() { setMotion(rt::Motion::dynamic); }
    bool isStatic() const { return motion() == rt::Motion::fixed; }
    bool isDynamic() const { return motion() == rt::Motion::dynamic; }

    /// The other body of every contact that touches.
    std::vector<game::Body> touching() const;
    std::vector<game::Body> touchingDynamic() const;
    bool touches(const game::Body& other) const;
    bool touchesTag(std::string_view tag) const;

    void SetMechanism(Device* device) { mechanism_ = device; }
    Device* GetMechanism() const { return mechanism_; }

    bool UseCustomGravity() const { return useCustomGravity_; }
    void SetUseCustomGravity(bool use) { useCustomGravity_ = use; }
    bool UseWorldCustomGravity() const { return useWorldCustomGravity_; }
    void SetUseWorldCustomGravity(bool use) { useWorldCustomGravity_ = use; }
    /// Keeps the very vector, and follows its changes.
    void SetCustomGravity(std::shared_ptr<const rt::Vec> gravity) { customGravity_ = std::move(gravity); }
    void SetCustomGravity(rt::Vec gravity) { customGravity_ = std::make_shared<rt::Vec>(gravity); }
    rt::Vec GetCustomGravity() const { return customGravity_ ? *customGravity_ : rt::Vec{}; }
    int GetCustomGravityType() const { return mirroredGravity; }
    bool hasCustomGravity() const { return useCustomGravity_ || useWorldCustomGravity_; }

    /// Gives the body a gravity of its own, which a flip mirrors.
    void setOwnGravity(rt::Vec gravity);
    /// Gives a body of a running level the normal downward gravity, which no flip changes any more.
    void fallDownForGood();
    /// Sets the spin that rolls the body to the right at `speed` radians a second, on a floor or on a ceiling.
    void roll(double speed);

private:
    Device* mechanism_ = nullptr;
    bool useCustomGravity_ = false;
    bool useWorldCustomGravity_ = false;
    std::shared_ptr<const rt::Vec> customGravity_;
};

/// The gravity with which every level starts.
constexpr rt::Vec normalGravity{0, 3};

} // namespace game
