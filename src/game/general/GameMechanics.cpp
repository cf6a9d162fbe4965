// The record's life, and the player's settings. Progress, links and localised clips have files of their own.

#include "game/general/GameMechanics.h"

#include "game/Main.h"
#include "game/QX_utillites/QX_GameConsole.h"
#include "game/general/sounds/Sounds.h"
#include "game/localisation/VornGame.h"
#include "runtime/Engine.h"
#include "runtime/host/Storage.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* storageName = "glimpZorvoSpace_SO";
constexpr const char* recordKey = "gameData";

nlohmann::json& storageObject() {
    return rt::engine().host().storage.data(storageName);
}

rt::Quality next(rt::Quality quality) {
    if (quality == rt::Quality::high) return rt::Quality::low;
    return quality == rt::Quality::low ? rt::Quality::medium : rt::Quality::high;
}

} // namespace

// Connects the two handlers for as long as `Main` keeps its scope, then loads the record, and only
// then passes the quality to the stage, because `updateQuality` reads it from `gameData`.
void GameMechanics::init() {
    const rt::Scope& wholeRun = Main::_this->scope();
    VornGame::on(VornGame::BRANDING_CHANGED).connect(wholeRun, &refreshLocalisation);
    Main::_gameEventsManager->on(GameEvent::SAVE_GAMEDATA).connect(wholeRun, &saveGameData);

    // `contains` is asked first because `operator[]` on a JSON object would insert a null entry
    // under a missing key. On a first run the defaults are stored at once, so the next start finds
    // a record.
    if (storageObject().contains(recordKey)) {
        gameData = GameData::read(storageObject()[recordKey]);
    } else {
        gameData = {};
        saveGameData();
    }
    updateQuality();

    Main::console->registerCommand([](const auto&) { storageObject().erase(recordKey); }, "clearAllSave",
                                   " Удаляет все сохрненные данные(необходим перезапуск приложения)");
}

// These members are static and outlive a run, so each must be put back by hand; a new flag on the
// class needs its reset here too.
void GameMechanics::release() {
    LEVEL_COMPLETED = isLevelRestarted = GAME_MENU_BUTTONS_WAS_INIT = vornGamesServicesIsReady = false;
    fromToGallery = GalleryOrigin::none;
    lScoreStarKoef = 0;
    gameData = {};
    arrLocalizMc.clear();
}

void GameMechanics::saveGameData() {
    gameData.write(storageObject()[recordKey]);
    rt::engine().host().storage.flush(storageName);
}

// The saved list can grow but not shrink. With 5 stickers stored and 3 passed in, entries 0 to 2
// are overwritten and 3 and 4 stay as they were.
void GameMechanics::saveArrNewSticker(const std::vector<Sticker>& stickers) {
    gameData.imageObject.resize(std::max(gameData.imageObject.size(), stickers.size()));
    std::ranges::copy(stickers, gameData.imageObject.begin());
    saveGameData();
}

std::vector<Sticker> GameMechanics::loadArrNewSticker() {
    return gameData.imageObject;
}

// Steps high, low, medium and back to high, then applies the new value to the stage before
// listeners are told of it.
void GameMechanics::changeQuality() {
    gameData.quality = next(gameData.quality);
    updateQuality();
    Main::_gameEventsManager->changedQuality();
}

void GameMechanics::updateQuality() {
    Main::_stage->quality = gameData.quality;
}

void GameMechanics::changeSoundState(std::string_view type) {
    gameData.musicState = !gameData.musicState;
    gameData.soundState = !gameData.soundState;
    if (type == "music") Sounds::turnOnOffMusic();
    Sounds::turnOnOffLoops();
    Main::_gameEventsManager->changedSoundState();
}

} // namespace game
