/*
 * Lets the pointer drag bodies by a mouse joint. `updateRigixWorld` calls `UpdateMouseWorld` and
 * then `MouseDrag` ahead of the step, so the joint's new target already counts in it.
 */
#include "game/levels/GameLevel.h"

#include "game/auxiliary/Input.h"
#include "game/utils/zRigixUtilities.h"

namespace game {
namespace {

// The joint's greatest force grows with the mass, so heavy bodies follow as readily as light ones:
// 2 kg allows 600.
constexpr double forcePerKilogram = 300;

} // namespace

void GameLevel::UpdateMouseWorld() {
    mouseXWorld = input_->mouseX;
    mouseYWorld = input_->mouseY;
}

Body GameLevel::GetBodyAtMouse(bool includeStatic) const {
    return zRigixUtilities::getBodyAtPoint(*m_world, {mouseXWorld, mouseYWorld}, includeStatic);
}

// While the button is held without a joint, the search repeats at each step, so a drag can also
// begin when the pointer slides onto a body.
void GameLevel::MouseDrag() {
    const rt::Vec pointer = toMetres({mouseXWorld, mouseYWorld});
    if (!input_->mouseDown) {
        m_world->destroyJoint(m_mouseJoint);
    } else if (m_mouseJoint) {
        m_mouseJoint->setTarget(pointer);
    } else if (const Body body = GetBodyAtMouse(); body && body->mouseDrag) {
        m_mouseJoint = m_world->createMouseJoint(body, pointer, forcePerKilogram * body->mass());
    }
}

} // namespace game
