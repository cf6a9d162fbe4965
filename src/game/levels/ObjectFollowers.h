#pragma once

#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/DisplayObject.h"

#include <variant>

namespace game {

/// What can lead or follow: a display object or a body.
using Movable = std::variant<rt::DisplayObjectPtr, Body>;

/// Keeps things at the offset from their leaders that they had when they were added. A body is placed, and keeps its
/// velocities. A pair of which one is missing, or has been destroyed, does nothing.
class ObjectFollowers {
public:
    void add(Movable leader, Movable follower, bool updateRot, std::string name, bool shouldUpdate);
    /// Starts or stops the first pair of that name, and tells whether there is one.
    bool setRunning(std::string_view name, bool shouldUpdate);
    /// Moves the followers, in the order in which they were added.
    void update() const;

private:
    struct Record {
        Movable leader;
        Movable follower;
        bool updateRot;
        std::string name;
        bool shouldUpdate;
        /// Pixels and degrees, for bodies too.
        rt::Point shift{};
        double shiftRot = 0;
    };

    std::vector<Record> records_;
};

} // namespace game
