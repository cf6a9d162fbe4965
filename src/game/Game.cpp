/*
 * Builds the one game that may exist, takes it down again, and lets replays and tests jump past
 * its opening screens. The constructor publishes its own copy of the settings through a file-level
 * pointer before the preloader runs, because start-up code reads them through `settings()`. The
 * destructor and a constructor that fails part-way share `release`, which clears the game's
 * statics for the next game. The skip methods and `status` work through the shell that the
 * preloader returned.
 */
#include "game/Game.h"

#include "game/GamePreloader.h"
#include "game/QX_utillites/QX_GameConsole.h"
#include "game/api/VornGamesServices.h"
#include "game/bs/BrandingManager.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelsParameters.h"
#include "game/localisation/VornGame.h"
#include "runtime/Engine.h"
#include "runtime/core/Error.h"

#include <array>

namespace game {
namespace {

const Settings* currentSettings = nullptr;

} // namespace

Game::Game(const Settings& settings) : settings_(settings) {
    // This check stands before the `try`, so a refused second game throws without releasing the
    // statics of the first.
    if (currentSettings) throw rt::Error("there is a game already");
    currentSettings = &settings_;
    try {
        main_ = GamePreloader::run(settings_);
    } catch (...) {
        release();
        throw;
    }
}

Game::~Game() {
    release();
}

// After a failed start `main_` was never assigned, so the shell is reached through `Main::_this`
// instead.
void Game::release() {
    // The screens and the level go first: they use the services to the last.
    if (Main::_this) Main::_this->shutDown();
    main_.reset();
    QX_GameConsole::release();
    // Shutting down retires an intro that is still running, so the retired objects are let go
    // after it.
    rt::engine().releaseRetired();

    Main::releaseStatics();
    Sounds::release();
    GameMechanics::release();
    LevelsParameters::levelsArr.clear();
    VornGame::release();
    BrandingManager::release();
    VornGamesServices::release();
    GamePreloader::release();
    // Cleared last, so that `settings()` still answers during the steps above.
    currentSettings = nullptr;
}

void Game::skipIntros() {
    if (main_->screen() == Screen::intro) main_->initGame(Main::Story::never);
}

void Game::skipToLevel(int number, bool restarted) {
    if (number < 1 || number > GameMechanics::LEVELS_QUANTITY) {
        throw rt::Error(fmt::format("there is no level {}", number));
    }
    // During an intro the menu, map and gallery do not exist yet, and `closeScreens` dereferences
    // them.
    skipIntros();
    main_->closeScreens();
    // For level 3 this opens 1, 2 and 3; later levels keep their state.
    for (int opened = 1; opened <= number; ++opened) GameMechanics::gameData.level(opened).isBlocked = false;
    Main::_gameEventsManager->changedLevelsData();
    main_->startLevel(number, restarted);
}

Status Game::status() const {
    // A gallery opened from a level counts as the gallery, so the level number is 0 then.
    if (main_->screen() != Screen::level) return {main_->screen()};
    return {Screen::level, main_->level->lNumber, main_->level->outcome(), PanelMenu::starScore};
}

std::string_view toString(Screen screen) {
    // The names follow the order of the enumerators, which serve as indices.
    constexpr std::array names{"intro", "menu", "map", "gallery", "level"};
    return names.at(static_cast<std::size_t>(screen));
}

std::string_view toString(Outcome outcome) {
    constexpr std::array names{"running", "complete", "dead"};
    return names.at(static_cast<std::size_t>(outcome));
}

const Settings& settings() {
    if (!currentSettings) throw rt::Error("there is no game");
    return *currentSettings;
}

} // namespace game
