/*
 * Turns an event into text for traces; the names stand in the order of `GameEvent::Type`, so a new
 * type needs its name in the same place.
 */
#include "game/general/events/GameEventsManager.h"

#include <array>

namespace game {

std::string GameEvent::toString() const {
    static constexpr std::array names{"removeListeners", "destroyObjects",    "saveGameData",    "changedLevelsData",
                                      "changedQuality",  "changedSoundState", "openImageGallery"};
    return fmt::format(R"([GameEvent type="{}" bubbles=false cancelable=false])", names.at(type));
}

GameEventsManager::GameEventsManager() {
    rt::trace("Конструктор GameEventsManager");
}

} // namespace game
