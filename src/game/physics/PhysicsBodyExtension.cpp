/*
 * Tells what a body touches and changes how it falls and rolls. The touch queries all filter a
 * list that `touching` builds anew from the contacts at each call.
 */
#include "game/physics/PhysicsBodyExtension.h"

#include <algorithm>

namespace game {

void PhysicsBodyExtension::quietenBody() {
    setLinearVelocity({});
    setAngularVelocity(0);
}

std::vector<Body> PhysicsBodyExtension::touching() const {
    std::vector<game::Body> bodies;
    for (const auto& contact : contacts()) {
        // The contact list also holds pairs that do not touch at the moment.
        if (contact.isTouching) bodies.push_back(contact.other.as<PhysicsBodyExtension>());
    }
    return bodies;
}

std::vector<Body> PhysicsBodyExtension::touchingDynamic() const {
    auto bodies = touching();
    std::erase_if(bodies, [](const auto& body) { return !body->isDynamic(); });
    return bodies;
}

bool PhysicsBodyExtension::touches(const game::Body& other) const {
    return std::ranges::count(touching(), other) > 0;
}

bool PhysicsBodyExtension::touchesTag(std::string_view tag) const {
    return std::ranges::any_of(touching(), [tag](const auto& body) { return body->bodyType == tag; });
}

void PhysicsBodyExtension::setOwnGravity(rt::Vec gravity) {
    SetUseCustomGravity(true);
    SetCustomGravity(gravity);
}

void PhysicsBodyExtension::fallDownForGood() {
    SetUseCustomGravity(false);
    // Replaces the shared vector with a copy of the body's own, so later changes to the shared one
    // no longer reach it.
    SetCustomGravity(normalGravity);
}

void PhysicsBodyExtension::roll(double speed) {
    // Negative y pulls upwards. On a ceiling the spin must be reversed to roll the same way: 2
    // becomes -2.
    const bool fallsUp = hasCustomGravity() && GetCustomGravity().y < 0;
    setAngularVelocity(fallsUp ? -speed : speed);
}

} // namespace game
