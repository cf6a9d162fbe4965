/*
 * Runs a Box2D world behind handles. A `Body` or `Joint` points at its Box2D object, whose user
 * data points back, while `bodies_` and `joints_` share ownership of the wrappers. Values pass
 * through `Native`, which throws before Box2D sees a bad one. Destroying an object clears its
 * `native_` and drops it from its list, so whatever is listed has a live Box2D object, and `step`
 * relies on that without testing.
 */
#include "runtime/physics/World.h"

#include "runtime/physics/Native.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

constexpr float mouseSpringHertz = 5;
constexpr float mouseSpringDamping = 0.7F;

/// A fixture in Box2D's terms, checked before its body is made.
struct CheckedFixture {
    std::unique_ptr<b2Shape> shape;
    // Points at the heap object that `shape` owns, so it stays right when a growing vector moves
    // the struct.
    b2FixtureDef definition;
};

std::unique_ptr<b2Shape> nativeShape(const Box& box) {
    auto shape = std::make_unique<b2PolygonShape>();
    // `SetAsBox` takes half extents, so the limit in `Native::length` falls on half a side: a side
    // of 0.002 gives 0.001 and passes, one of 0.0018 gives 0.0009 and throws.
    shape->SetAsBox(Native::length(box.size.x / 2), Native::length(box.size.y / 2), Native::vector(box.centre),
                    Native::number(box.angle));
    return shape;
}

std::unique_ptr<b2Shape> nativeShape(const Circle& circle) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = Native::length(circle.radius);
    shape->m_p = Native::vector(circle.centre);
    return shape;
}

CheckedFixture check(const Fixture& fixture) {
    // NaN gets past these comparisons and is refused by `Native::number` below.
    if (fixture.density < 0 || fixture.friction < 0) throw Error("density and friction cannot be negative");
    CheckedFixture checked{std::visit([](const auto& shape) { return nativeShape(shape); }, fixture.shape), {}};
    checked.definition.shape = checked.shape.get();
    checked.definition.density = Native::number(fixture.density);
    checked.definition.friction = Native::number(fixture.friction);
    checked.definition.restitution = Native::number(fixture.restitution);
    checked.definition.isSensor = fixture.isSensor;
    checked.definition.filter.categoryBits = fixture.categoryBits;
    checked.definition.filter.maskBits = fixture.maskBits;
    return checked;
}

struct HitCollector : b2RayCastCallback {
    std::vector<RayHit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({Native::handle(*fixture->GetBody()), Native::vec(point), Native::vec(normal), fraction});
        // 1 leaves the ray at full length. Box2D reports fixtures in no set order, so clipping has
        // to wait until `rayCast` has sorted them.
        return 1;
    }
};

} // namespace

World::World(Vec gravity) : native_(std::make_unique<b2World>(Native::vector(gravity))) {
    native_->SetAllowSleeping(false);
    // A default definition is a static body at the origin. It has no fixtures and is not in
    // `bodies_`, so neither rays nor lists show it.
    const b2BodyDef ground;
    ground_ = native_->CreateBody(&ground);
}

World::~World() {
    // Handles can outlive the world. The wrappers are detached here, while the Box2D world still
    // exists and `release` can read each body's last place from it.
    for (const auto& joint : joints_) joint->native_ = nullptr;
    for (const auto& body : bodies_) release(*body);
}

Vec World::gravity() const {
    return Native::vec(native_->GetGravity());
}

void World::setGravity(Vec gravity) {
    native_->SetGravity(Native::vector(gravity));
}

void World::step(double seconds, int velocityIterations, int positionIterations) {
    for (const auto& body : bodies_) {
        const bool hasOwnGravity = body->gravity_ && *body->gravity_ != gravity();
        // Set anew at every step, so a change of either gravity counts from the next one.
        body->native_->SetGravityScale(hasOwnGravity ? 0 : 1);
        // Box2D clears forces after a step, so this is applied each time. A body of 2 kg with a
        // gravity of (0, 5) gets a force of (0, 10), which accelerates it by 5.
        if (hasOwnGravity) body->native_->ApplyForceToCenter(Native::vector(*body->gravity_ * body->mass()), true);
    }
    native_->Step(Native::number(seconds), velocityIterations, positionIterations);
}

void World::adopt(const std::shared_ptr<Body>& body, const BodyDefinition& definition,
                  const std::vector<Fixture>& fixtures) {
    // All input is converted before `CreateBody`, so that a refused value leaves no half-made body
    // in the world.
    std::vector<CheckedFixture> checked;
    for (const auto& fixture : fixtures) checked.push_back(check(fixture));

    b2BodyDef native;
    native.type = Native::type(definition.motion);
    native.position = Native::vector(definition.position);
    native.angle = Native::number(definition.angle);
    native.fixedRotation = definition.fixedRotation;
    native.bullet = definition.isBullet;
    // `Native::handle` goes from this pointer through `self_` to a shared owner. `bodies_` keeps
    // the object alive for as long as its Box2D body exists.
    native.userData.pointer = reinterpret_cast<std::uintptr_t>(body.get());

    body->native_ = native_->CreateBody(&native);
    body->self_ = body;
    // Box2D clones the shape, so `checked` may go when this function ends.
    for (const auto& fixture : checked) body->native_->CreateFixture(&fixture.definition);
    body->resetMass();
    bodies_.insert(bodies_.begin(), body);
}

void World::destroyBody(const Handle<Body>& body) {
    if (!body) return;
    // Box2D would free the attached joints along with the body and leave their wrappers pointing
    // at freed memory, so they go first. `joints()` gives a copy, which `destroyJoint` cannot
    // disturb.
    for (const auto& joint : body->joints()) destroyJoint(joint);
    b2Body* native = body->native_;
    // Clears `native_`, hence the copy of the pointer above, and must come before Box2D frees the
    // body that it reads.
    release(*body);
    native_->DestroyBody(native);
    std::erase_if(bodies_, [](const auto& other) { return !other->exists(); });
}

void World::release(Body& body) {
    body.lastPosition_ = body.position();
    body.lastAngle_ = body.angle();
    body.native_ = nullptr;
}

Handle<Joint> World::createRevoluteJoint(const Handle<Body>& first, const Handle<Body>& second, Vec anchor) {
    b2RevoluteJointDef definition;
    definition.Initialize(Native::body(first), Native::body(second), Native::vector(anchor));
    return createJoint(definition);
}

Handle<Joint> World::createDistanceJoint(const Handle<Body>& first, Vec firstAnchor, const Handle<Body>& second,
                                         Vec secondAnchor) {
    b2DistanceJointDef definition;
    definition.Initialize(Native::body(first), Native::body(second), Native::vector(firstAnchor),
                          Native::vector(secondAnchor));
    definition.collideConnected = true;
    return createJoint(definition);
}

Handle<Joint> World::createMouseJoint(const Handle<Body>& body, Vec target, double maxForce) {
    b2MouseJointDef definition;
    definition.bodyA = ground_;
    definition.bodyB = Native::body(body);
    definition.target = Native::vector(target);
    definition.maxForce = Native::number(maxForce);
    definition.collideConnected = true;
    // Stiffness follows from the body's mass at this moment, the ground having none: 2 kg at 5 Hz
    // gives 2 x (2π x 5)², about 1974. A later change of mass does not alter the spring.
    b2LinearStiffness(definition.stiffness, definition.damping, mouseSpringHertz, mouseSpringDamping, ground_,
                      definition.bodyB);
    return createJoint(definition);
}

Handle<Joint> World::createJoint(const b2JointDef& definition) {
    // Box2D asserts on this. Every kind of joint is made through here, so one test serves them
    // all.
    if (definition.bodyA == definition.bodyB) throw Error("a joint needs two different bodies");
    auto joint = std::make_shared<Joint>();
    joint->native_ = native_->CreateJoint(&definition);
    joint->native_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(joint.get());
    joint->self_ = joint;
    return Handle<Joint>(joints_.emplace_back(std::move(joint)));
}

void World::destroyJoint(const Handle<Joint>& joint) {
    if (!joint) return;
    // The pointer is cleared first, and the line below then finds the joint by its being gone.
    native_->DestroyJoint(std::exchange(joint->native_, nullptr));
    std::erase_if(joints_, [](const auto& other) { return !other->exists(); });
}

std::vector<Handle<Body>> World::bodies() const {
    return {bodies_.begin(), bodies_.end()};
}

std::vector<Handle<Body>> World::bodiesAt(Vec point) const {
    std::vector<Handle<Body>> found;
    for (const auto& body : bodies_) {
        if (body->contains(point)) found.emplace_back(body);
    }
    return found;
}

void World::rayCast(Vec from, Vec to, const std::function<double(const RayHit&)>& report) const {
    const b2Vec2 start = Native::vector(from);
    const b2Vec2 end = Native::vector(to);
    // Box2D cannot cast a ray without length, so one this short reports nothing.
    if (b2Distance(start, end) < b2_linearSlop) return;
    HitCollector collector;
    native_->RayCast(&collector, start, end);
    std::ranges::stable_sort(collector.hits, {}, &RayHit::fraction);

    double reach = 1;
    // The cast is over by now, and the hits hold handles, so `report` may destroy bodies.
    for (const RayHit& hit : collector.hits) {
        // With hits at 0.2, 0.5 and 0.8, answers of 1 and then 0.5 bring `reach` to 0.5, and the
        // third is not reported. Another hit at exactly 0.5 still would be.
        if (hit.fraction > reach) return;
        reach = std::min(reach, report(hit));
    }
}

} // namespace rt
