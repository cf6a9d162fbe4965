/*
 * Turns a static body dynamic before giving it speed and spin, since a static body does not move.
 */
#include "game/levels/special/parts/Debris.h"

namespace game {
namespace {

constexpr double spin = 1;

} // namespace

void knockLoose(const Body& piece, rt::Vec velocity) {
    piece->setDynamic();
    piece->setLinearVelocity(velocity);
    piece->setAngularVelocity(spin);
    piece->fallDownForGood();
}

} // namespace game
