#pragma once

#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Container.h"
#include "runtime/physics/World.h"

namespace game {

class GameLevel;

enum class ShapeForm { box, circle };

/// What a body is made from, in pixels and degrees.
struct BodyDescription {
    rt::Point position{100, 100};
    ShapeForm shapeForm = ShapeForm::box;
    /// A circle's diameter.
    double width = 30;
    double height = 15;
    double angle = 0;
    rt::Motion type = rt::Motion::fixed;
    std::string name{};
    std::string_view bodyType{};
    bool mouseDrag = false;
    /// The picture, and what it is added to.
    rt::DisplayObjectPtr userData{};
    rt::Container* userDataParent = nullptr;
    bool isSensor = false;
    bool isBullet = false;
    bool fixedRotation = false;
    double density = 0;
    double friction = 0.2;
    double restitution = 0.2;
    std::uint16_t maskBits = 0xFFFF;
    std::uint16_t categoryBits = 0x0001;
};

namespace zRigixUtilities {

/// These two never throw: a body that cannot be made is reported, and the handle is empty.
Body createStandardBodyFromObject(rt::World& world, const BodyDescription& description);
/// A body with a fixture for each part. The parts lie in the body's coordinates, and its own shape is ignored.
Body createCompoundBody(rt::World& world, const BodyDescription& description,
                        const std::vector<BodyDescription>& parts);

/// The newest body whose shape contains the point.
Body getBodyAtPoint(const rt::World& world, rt::Point point, bool includeStatic = true);

/// Whether the two bodies' bounds overlap; their shapes need not touch.
bool checkHitTwoBodies(const Body& bodyA, const Body& bodyB);

Joint createRevJointWithPos(GameLevel& level, rt::Vec anchor, const Body& bodyA, const Body& bodyB);
void destroyJoint(GameLevel& level, const Joint& joint);

} // namespace zRigixUtilities

} // namespace game
