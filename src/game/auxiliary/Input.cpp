/*
 * Mirrors the pointer's position and button into plain fields that can be polled. The constructor
 * takes the present state from the input router, so the fields are right before any event, and
 * stage listeners then keep them current.
 */
#include "game/auxiliary/Input.h"

#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"

namespace game {

Input::Input(const rt::DisplayObject& origin) : mouseDown(rt::engine().input().isButtonDown()) {
    moveTo(rt::engine().input().pointer() - origin.position());
    rt::Stage& stage = rt::engine().stage();
    stage.on(rt::Mouse::down).connect(listeners_, [this] { mouseDown = true; });
    stage.on(rt::Mouse::click).connect(listeners_, [this] { mouseDown = false; });
    stage.mouseLeave.connect(listeners_, [this] { mouseDown = false; });
    // The origin's position is read afresh at each move. If the origin shifts under a resting
    // pointer, mouseX and mouseY keep the old offset until the next move.
    stage.on(rt::Mouse::move).connect(listeners_, [this, &origin](const rt::MouseEvent& move) {
        mouseDown = move.buttonDown;
        moveTo(move.stagePosition - origin.position());
    });
}

void Input::moveTo(rt::Point position) {
    mouseX = position.x;
    mouseY = position.y;
}

} // namespace game
