/*
 * Repeats a script call in each tick between a press on the clip and the next release of the mouse
 * button. The press opens a scope that holds both the release handler and the tick handler, so
 * ending that scope stops the calls.
 */
#include "game/general/mechanism/LeftRightButton.h"

#include "game/levels/BasicSpecialLevel.h"
#include "runtime/Engine.h"
#include "runtime/display/Stage.h"

namespace game {

LeftRightButton::LeftRightButton(GameLevel& level, const rt::ClipPtr& clip, double dir, std::string functionName)
    : Device(level), dir(dir), functionName_(std::move(functionName)) {
    clip->on(rt::Mouse::down).connect(listeners, this, &LeftRightButton::grab);
}

// The function is looked up once and kept, so the script must have published it by now.
void LeftRightButton::setSpecialFunc() {
    specFunction = level.specialLevel->function(functionName_);
}

void LeftRightButton::grab() {
    // The stage is listened to, so that letting go beside the button counts too.
    rt::engine().stage().on(rt::Mouse::up).connect(holding_, [this] { holding_.end(); });
    rt::engine().tick.connect(holding_, this, &LeftRightButton::call);
}

void LeftRightButton::call() {
    if (specFunction) specFunction(dir);
}

void LeftRightButton::removeListeners() {
    rt::trace("++++++++++++++LeftRightButton removeListeners");
    holding_.end();
}

} // namespace game
