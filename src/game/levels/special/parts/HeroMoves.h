#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

class QX_Platform;

/// Throws the hero, hidden in his shell, as out of the start tube. Metres a second.
void tossHero(BasicSpecialLevel& script, rt::Vec velocity);

/// Moves the hero as far as the platform has moved, if he is on it. Call it in each frame in which he may ride.
void carryHero(BasicSpecialLevel& script, const QX_Platform& platform);

/// What differs from one level's spring to another's.
struct Spring {
    /// The name of the body that the hero must touch.
    std::string_view detector = "springDetector";
    /// What replaces his velocity, in metres a second.
    rt::Vec velocity{};
    int firstFrame = 1;
};

/// Each press on "buttonSpring" plays "springMc", and throws the hero if he is at it.
void addSpring(BasicSpecialLevel& script, const Spring& spring);

} // namespace game
