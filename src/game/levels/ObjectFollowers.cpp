/*
 * Measures the offset between a leader and its follower when a pair is added, and applies it to
 * the leader's current place on each update. The helpers let bodies and display objects mix by
 * working in pixels and degrees; only placing a body converts to metres and radians. A follower
 * that leads a later pair passes its new place on within the same update.
 */
#include "game/levels/ObjectFollowers.h"

#include <algorithm>

namespace game {
namespace {

bool exists(const Movable& thing) {
    return std::visit([](const auto& handle) { return static_cast<bool>(handle); }, thing);
}

rt::Point positionOf(const Movable& thing) {
    const auto* body = std::get_if<Body>(&thing);
    return body ? (*body)->pixelPosition() : std::get<rt::DisplayObjectPtr>(thing)->position();
}

double rotationOf(const Movable& thing) {
    const auto* body = std::get_if<Body>(&thing);
    return body ? rt::toDegrees((*body)->angle()) : std::get<rt::DisplayObjectPtr>(thing)->rotation();
}

// Without degrees the body keeps its own angle.
void put(const Body& body, rt::Point position, std::optional<double> degrees) {
    body->place(toMetres(position), degrees ? rt::toRadians(*degrees) : body->angle());
}

void put(const rt::DisplayObjectPtr& object, rt::Point position, std::optional<double> degrees) {
    object->setPosition(position);
    if (degrees) object->setRotation(*degrees);
}

} // namespace

void ObjectFollowers::add(Movable leader, Movable follower, bool updateRot, std::string name, bool shouldUpdate) {
    Record record{std::move(leader), std::move(follower), updateRot, std::move(name), shouldUpdate};
    // A pair with a missing end is still recorded, with zero shifts, so its name can be found.
    if (exists(record.leader) && exists(record.follower)) {
        record.shift = positionOf(record.follower) - positionOf(record.leader);
        record.shiftRot = rotationOf(record.follower) - rotationOf(record.leader);
    }
    records_.push_back(std::move(record));
}

bool ObjectFollowers::setRunning(std::string_view name, bool shouldUpdate) {
    const auto record = std::ranges::find(records_, name, &Record::name);
    if (record == records_.end()) return false;
    record->shouldUpdate = shouldUpdate;
    return true;
}

void ObjectFollowers::update() const {
    for (const Record& record : records_) {
        if (!record.shouldUpdate || !exists(record.leader) || !exists(record.follower)) continue;
        // The shift does not turn with the leader. Shift (30, -10) puts the follower of a leader
        // at (200, 50) at (230, 40), whatever the leader's angle.
        const rt::Point position = positionOf(record.leader) + record.shift;
        const auto degrees =
            record.updateRot ? std::optional(rotationOf(record.leader) + record.shiftRot) : std::nullopt;
        std::visit([&](const auto& follower) { put(follower, position, degrees); }, record.follower);
    }
}

} // namespace game
