#pragma once

#include "runtime/core/Signal.h"

#include <map>
#include <string>

namespace game {

/// A game-wide notice.
struct GameEvent {
    enum Type {
        /// The running level stops: every level object drops its handlers.
        REMOVE_LISTENERS,
        /// The running level is being torn down.
        DESTROY_OBJECTS,
        SAVE_GAMEDATA,
        CHANGED_LEVELS_DATA,
        CHANGED_QUALITY,
        CHANGED_SOUND_STATE,
        /// The shell has just shown the gallery.
        OPEN_IMAGE_GALLERY,
    };

    Type type;

    std::string toString() const;
};

/// The event bus, of which the shell keeps the only one. Listeners run inside the dispatch, in the order in which they
/// subscribed: `Main::_gameEventsManager->on(GameEvent::REMOVE_LISTENERS).connect(scope, [this] { ... });`
class GameEventsManager {
public:
    GameEventsManager();

    rt::Signal<const GameEvent&>& on(GameEvent::Type type) { return signals_[type]; }

    void removeLevelListeners() { dispatch(GameEvent::REMOVE_LISTENERS); }
    void destroyLevelObjects() { dispatch(GameEvent::DESTROY_OBJECTS); }
    void saveGameData() { dispatch(GameEvent::SAVE_GAMEDATA); }
    void changedLevelsData() { dispatch(GameEvent::CHANGED_LEVELS_DATA); }
    void changedQuality() { dispatch(GameEvent::CHANGED_QUALITY); }
    void changedSoundState() { dispatch(GameEvent::CHANGED_SOUND_STATE); }
    void openGalleryEvent() { dispatch(GameEvent::OPEN_IMAGE_GALLERY); }

private:
    void dispatch(GameEvent::Type type) { on(type).emit(GameEvent{type}); }

    std::map<GameEvent::Type, rt::Signal<const GameEvent&>> signals_;
};

} // namespace game
