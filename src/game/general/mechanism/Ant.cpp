/*
 * Builds a light ball from the clip and rolls it again in every frame with the same value.
 */
#include "game/general/mechanism/Ant.h"

#include "game/general/mechanism/Creature.h"

namespace game {

Ant::Ant(GameLevel& level, const rt::ClipPtr& clip)
    : body(createCreatureBody(level, clip, {.diameter = 49, .density = 1})) {
    body->rotateUserData = false;
    everyFrame([this] { body->roll(ANG_VEL); });
}

} // namespace game
