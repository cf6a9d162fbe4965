/*
 * Gives the clip a tagged creature body and rolls that body on request, with the sign of the
 * direction deciding both the spin and the mirrored picture.
 */
#include "game/general/QX_Mechanism/QX_Alien.h"

#include "game/general/mechanism/Creature.h"

namespace game {
namespace {

constexpr double rollingSpin = 1.2;

} // namespace

QX_Alien::QX_Alien(GameLevel& level, rt::ClipPtr clip) : Device(level), mc(std::move(clip)) {
    mc->setMouseInput(false);
    body = createCreatureBody(level, mc, {.tag = tags::kindAlien});
    body->rotateUserData = false;
}

void QX_Alien::setRotateDirection() {
    direction = -direction;
    setRotationMc();
}

void QX_Alien::spin() {
    // To the right this is 1.2, and after one turn round it is -1.2.
    body->roll(rollingSpin * direction);
}

} // namespace game
