#include "game/auxiliary/Input.h"

#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"

namespace game {

Input::Input(const rt::DisplayObject& origin)
    : mouse(rt::engine().input().pointer() - origin.position()), mouseDown(rt::engine().input().isButtonDown()) {
    rt::Stage& stage = rt::engine().stage();
    stage.on(rt::Mouse::down).connect(listeners_, [this] { mouseDown = true; });
    stage.on(rt::Mouse::click).connect(listeners_, [this] { mouseDown = false; });
    stage.mouseLeave.connect(listeners_, [this] { mouseDown = false; });
    stage.on(rt::Mouse::move).connect(listeners_, [this, &origin](const rt::MouseEvent& move) {
        mouseDown = move.buttonDown;
        mouse = move.stagePosition - origin.position();
    });
}

} // namespace game
