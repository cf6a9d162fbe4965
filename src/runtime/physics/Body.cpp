/*
 * Calls are passed on to a Box2D body, with Native converting types between the two sides. The
 * body may be absent: changes then do nothing, while questions get a neutral answer or, for
 * position and angle, the last known value.
 */
#include "runtime/physics/Body.h"

#include "runtime/physics/Native.h"

#include <algorithm>

namespace rt {

namespace {

// Gives an empty list for a null body, so callers can loop without a check.
std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (auto* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        fixtures.push_back(fixture);
    }
    return fixtures;
}

/// Spreads one kilogram over fixtures that have no density: Box2D would never let their body fall.
void giveDefaultDensity(const std::vector<b2Fixture*>& fixtures) {
    // One fixture with a density is enough to leave them all as they are.
    if (std::ranges::any_of(fixtures, [](const b2Fixture* fixture) { return fixture->GetDensity() > 0; })) return;
    float area = 0;
    for (const auto* fixture : fixtures) {
        b2MassData unit;
        // At density 1 the mass equals the area.
        fixture->GetShape()->ComputeMass(&unit, 1);
        area += unit.mass;
    }
    // Fixtures of area 3 and 1 both get density 0.25 and weigh 0.75 and 0.25, one kilogram
    // together.
    for (auto* fixture : fixtures) fixture->SetDensity(1 / area);
}

} // namespace

Motion Body::motion() const {
    // A missing body counts as fixed.
    if (!native_ || native_->GetType() == b2_staticBody) return Motion::fixed;
    return native_->GetType() == b2_kinematicBody ? Motion::kinematic : Motion::dynamic;
}

void Body::setMotion(Motion motion) {
    if (!native_ || motion == this->motion()) return;
    native_->SetType(Native::type(motion));
    // Placing the body has the very next step look for its contacts again.
    place(position(), angle());
}

Vec Body::position() const {
    return native_ ? Native::vec(native_->GetPosition()) : lastPosition_;
}

double Body::angle() const {
    // In radians and not wrapped: after two full turns it reads about 12.57, not 0.
    return native_ ? native_->GetAngle() : lastAngle_;
}

void Body::place(Vec position, double angle) {
    if (native_) native_->SetTransform(Native::vector(position), Native::number(angle));
}

Vec Body::linearVelocity() const {
    return native_ ? Native::vec(native_->GetLinearVelocity()) : Vec{};
}

double Body::angularVelocity() const {
    return native_ ? native_->GetAngularVelocity() : 0;
}

void Body::setLinearVelocity(Vec velocity) {
    if (native_) native_->SetLinearVelocity(Native::vector(velocity));
}

void Body::setAngularVelocity(double velocity) {
    if (native_) native_->SetAngularVelocity(Native::number(velocity));
}

void Body::applyImpulse(Vec impulse, Vec worldPoint) {
    // Changes the velocity at once, and also the spin when the point is off the centre of mass.
    // The last argument wakes a sleeping body, which would otherwise ignore the push.
    if (native_) native_->ApplyLinearImpulse(Native::vector(impulse), Native::vector(worldPoint), true);
}

void Body::applyTorque(double torque) {
    // Unlike an impulse, a torque acts through the time step, so a lasting effect needs a call for
    // every step.
    if (native_) native_->ApplyTorque(Native::number(torque), true);
}

double Body::mass() const {
    return native_ ? native_->GetMass() : 0;
}

void Body::resetMass() {
    if (!native_) return;
    giveDefaultDensity(fixturesOf(native_));
    // Box2D does not update a body's mass when a fixture's density changes, so this must come
    // after the densities are set.
    native_->ResetMassData();
}

void Body::setRadius(double radius) {
    for (auto* fixture : fixturesOf(native_)) {
        // Other shapes are left alone. The mass stays as it was until resetMass; doubling the
        // radius of a lone circle that has a density then makes it four times as heavy.
        if (fixture->GetType() == b2Shape::e_circle) fixture->GetShape()->m_radius = Native::length(radius);
    }
}

bool Body::isSensor() const {
    // Also true when there is no body or it has no fixtures, as all_of is true for an empty list.
    return std::ranges::all_of(fixturesOf(native_), &b2Fixture::IsSensor);
}

void Body::setSensor(bool isSensor) {
    for (auto* fixture : fixturesOf(native_)) fixture->SetSensor(isSensor);
}

bool Body::contains(Vec point) const {
    const b2Vec2 probe = Native::vector(point);
    for (const auto* fixture = native_ ? native_->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(probe)) return true;
    }
    return false;
}

std::vector<Contact> Body::contacts() const {
    std::vector<Contact> contacts;
    for (auto* edge = native_ ? native_->GetContactList() : nullptr; edge; edge = edge->next) {
        // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, so the flag
        // tells real touching from mere nearness. A body can appear several times, once for each
        // pair of fixtures.
        contacts.push_back({Native::handle(*edge->other), edge->contact->IsTouching()});
    }
    return contacts;
}

std::vector<Handle<Joint>> Body::joints() const {
    std::vector<Handle<Joint>> joints;
    for (auto* edge = native_ ? native_->GetJointList() : nullptr; edge; edge = edge->next) {
        joints.push_back(Native::handle(*edge->joint));
    }
    return joints;
}

} // namespace rt
