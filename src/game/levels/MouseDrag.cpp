/*
 * Pulls a body after the pointer while the button is held; a button already down grabs the first
 * draggable body that the pointer reaches.
 */
#include "game/levels/MouseDrag.h"

#include "game/utils/zRigixUtilities.h"

namespace game {

namespace {

constexpr double forcePerKilogram = 300;

} // namespace

void MouseDrag::update(rt::World& world) {
    const rt::Vec pointer = toMetres(input_.mouse);
    if (!input_.mouseDown) {
        world.destroyJoint(m_mouseJoint);
    } else if (m_mouseJoint) {
        m_mouseJoint->setTarget(pointer);
    } else if (const Body body = zRigixUtilities::getBodyAtPoint(world, input_.mouse, false); body && body->mouseDrag) {
        // Mass is a factor: 2 kg gets 600.
        m_mouseJoint = world.createMouseJoint(body, pointer, forcePerKilogram * body->mass());
    }
}

} // namespace game
