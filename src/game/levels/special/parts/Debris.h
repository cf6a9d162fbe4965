#pragma once

#include "game/physics/PhysicsBodyExtension.h"

namespace game {

/// Breaks a static piece off: it spins away at `velocity`, in metres a second, and falls down whatever gravity does.
void knockLoose(const Body& piece, rt::Vec velocity);

} // namespace game
