/*
 * Turns the few figures of a creature into the full description of a circular dynamic body in the
 * level's world.
 */
#include "game/general/mechanism/Creature.h"

#include "game/levels/GameLevel.h"
#include "game/utils/zRigixUtilities.h"

namespace game {

// Callers name just the fields that differ: `{.diameter = 49, .density = 1}` keeps friction 1,
// restitution 0.3 and an empty tag.
Body createCreatureBody(GameLevel& level, const rt::ClipPtr& clip, const Creature& creature) {
    // The position is read once, here, so the clip has to be in its place before the call.
    return zRigixUtilities::createStandardBodyFromObject(*level.m_world, {.position = clip->position(),
                                                                          .shapeForm = ShapeForm::circle,
                                                                          .width = creature.diameter,
                                                                          .type = rt::Motion::dynamic,
                                                                          .bodyType = creature.tag,
                                                                          .userData = clip,
                                                                          .density = creature.density,
                                                                          .friction = creature.friction,
                                                                          .restitution = creature.restitution});
}

} // namespace game
