#pragma once

#include "runtime/physics/Body.h"
#include "runtime/physics/Joint.h"

#include <functional>

class b2World;
struct b2JointDef;

namespace rt {

class Shape;

struct RayHit {
    Handle<Body> body;
    Vec point;
    Vec normal;
    /// How far along the ray, from 0 to 1.
    double fraction = 0;
};

/// A world of rigid bodies. Every list that it gives is a copy, so anything may be changed while one is walked.
/// What cannot be simulated (a shape without area, a joint from a body to itself) throws Error and changes nothing.
///
/// Bodies never sleep: a sleeping one would miss a change of gravity, or the ground opening under it.
class World {
public:
    explicit World(Vec gravity);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vec gravity() const;
    void setGravity(Vec gravity);
    void step(double seconds, int velocityIterations, int positionIterations);

    /// `T` may extend the body with the caller's own data.
    template <std::derived_from<Body> T = Body>
    Handle<T> createBody(const BodyDefinition& definition, const std::vector<Fixture>& fixtures) {
        auto body = std::make_shared<T>();
        adopt(body, definition, fixtures);
        return Handle<T>(std::move(body));
    }
    /// Takes the body's joints with it. Like `destroyJoint`, it does nothing for an empty handle.
    void destroyBody(const Handle<Body>& body);

    /// A hinge at `anchor`. The two bodies do not collide with each other.
    Handle<Joint> createRevoluteJoint(const Handle<Body>& first, const Handle<Body>& second, Vec anchor);
    /// A rigid rod between two anchors. The two bodies still collide.
    Handle<Joint> createDistanceJoint(const Handle<Body>& first, Vec firstAnchor, const Handle<Body>& second,
                                      Vec secondAnchor);
    /// A spring that holds the body where `target` lies on it now.
    Handle<Joint> createMouseJoint(const Handle<Body>& body, Vec target, double maxForce);
    void destroyJoint(const Handle<Joint>& joint);

    /// The newest first.
    std::vector<Handle<Body>> bodies() const;
    /// The bodies whose shape contains the point, sensors included, the newest first.
    std::vector<Handle<Body>> bodiesAt(Vec point) const;
    /// Reports every fixture that the ray enters, sensors included, the nearest first. `report` answers 1 to let the
    /// ray go on, or the hit's fraction to clip it there.
    void rayCast(Vec from, Vec to, const std::function<double(const RayHit&)>& report) const;

    /// Adds the outlines of all bodies and joints to `shape`.
    void debugDraw(Shape& shape, double pixelsPerMetre) const;

private:
    void adopt(const std::shared_ptr<Body>& body, const BodyDefinition& definition,
               const std::vector<Fixture>& fixtures);
    Handle<Joint> createJoint(const b2JointDef& definition);
    static void release(Body& body);

    std::unique_ptr<b2World> native_;
    /// What mouse joints hang from.
    b2Body* ground_;
    std::vector<std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<Joint>> joints_;
};

} // namespace rt
