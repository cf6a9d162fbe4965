#pragma once

#include "game/markup/Marker.h"
#include "runtime/physics/World.h"

namespace game::markup {

/// The body of a `zBox` or a `zCircle`.
void createStandardBody(rt::World& world, const Marker& marker);

/// The body of a `zPolyShape`: it stands where its design clip does, and has a fixture for each part in that.
void createCompoundBody(rt::World& world, const Marker& marker);

} // namespace game::markup
