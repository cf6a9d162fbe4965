#pragma once

#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

class GameLevel;

/// The build of a rolling creature.
struct Creature {
    std::string_view tag{};
    double diameter = 53;
    double density = 5;
    double friction = 1;
    double restitution = 0.3;
};

/// A dynamic ball where the clip is, with the clip as its picture.
Body createCreatureBody(GameLevel& level, const rt::ClipPtr& clip, const Creature& creature);

} // namespace game
