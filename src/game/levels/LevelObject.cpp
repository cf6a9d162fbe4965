/*
 * Binds an object's work to the run of its level. The constructor listens for `REMOVE_LISTENERS`
 * through `listeners`, and `everyFrame` adds its work to the same scope, so that one event ends
 * everything.
 */
#include "game/levels/LevelObject.h"

#include "game/Main.h"
#include "runtime/Engine.h"

namespace game {

LevelObject::LevelObject() {
    Main::_gameEventsManager->on(GameEvent::REMOVE_LISTENERS).connect(listeners, [this] {
        listeners.end();
        // Called from the event and not during construction, so it reaches the derived class's
        // version.
        removeListeners();
    });
}

void LevelObject::everyFrame(std::function<void()> work) {
    rt::engine().tick.connect(listeners, std::move(work));
}

void LevelObject::traceStopped(std::string_view kind) {
    rt::trace("+++++++++++++++GlobalRemoveListeners [object {}]", kind);
}

} // namespace game
