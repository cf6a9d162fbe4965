#pragma once

#include "game/markup/Marker.h"
#include "runtime/physics/World.h"

namespace game::markup {

/// Hinges the two bodies under a `zRevoluteJoint` together, or a single one to the level.
void createRevoluteJoint(rt::World& world, const Marker& marker);

/// Joins what lies under the first and the last `zDistanceJoint` of each group. Gives each joint's `deep`.
std::vector<int> createDistanceJoints(rt::World& world, const std::vector<Marker>& markers);

} // namespace game::markup
