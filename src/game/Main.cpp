/*
 * Moves the player between the menu, the map, the gallery and a level by adding and removing
 * children of the shell. Menu, map and gallery are made once and reused, while a level is made
 * anew for each play and destroyed on leaving. The gallery opened from a level is the exception:
 * it only hides the level, so that play can go on afterwards. Start-up must have made the screens
 * before these transitions run.
 */
#include "game/Main.h"

#include "game/Game.h"
#include "game/QX_utillites/QX_GameConsole.h"
#include "game/api/PlayTracking.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "game/general/interfaces/LevelsMap.h"
#include "game/general/interfaces/MainMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"

namespace game {

Main::Main() {
    console = &QX_GameConsole::getInstance();
}

Main::~Main() = default;

void Main::gotoMapFromMainMenu() {
    mainMenu_->removeFromParent();
    showLevelsMap();
}

void Main::backToMainMenuFromMap() {
    levelsMap_->removeFromParent();
    addChild(mainMenu_);
}

void Main::hideMapAndStartLevel(int number) {
    levelsMap_->removeFromParent();
    startLevel(number);
}

void Main::backToMapFromLevel() {
    destroyLevel();
    showLevelsMap();
}

void Main::backToMenuFromLevel() {
    destroyLevel();
    addChild(mainMenu_);
}

void Main::restartLevel() {
    if (!level) return;
    // The level's keys stay connected while the gallery covers it, so R can arrive with the
    // gallery open.
    if (gallery_->parent()) gallery_->leave();
    replaceLevel(level->lNumber, true);
}

void Main::nextLevel() {
    if (level) replaceLevel(level->lNumber + 1, false);
}

void Main::gotoGalleryFromMainMenu() {
    mainMenu_->removeFromParent();
    showGallery(GalleryOrigin::mainMenu);
}

void Main::gotoToGalleryFromMap() {
    levelsMap_->removeFromParent();
    showGallery(GalleryOrigin::levelMap);
}

void Main::gotoToGalleryFromLevel() {
    level->visible = false;
    showGallery(GalleryOrigin::level);
}

void Main::backToMainMenuFromGallery() {
    hideGallery();
    addChild(mainMenu_);
}

void Main::backToLevelMapFromGallery() {
    hideGallery();
    showLevelsMap();
}

void Main::backToLevelFromGallery() {
    hideGallery();
    level->visible = true;
}

void Main::showLevelsMap() {
    Sounds::playMusic("MusicGame");
    addChild(levelsMap_);
}

void Main::showGallery(GalleryOrigin origin) {
    // Set before the gallery is added and the event is sent, so that both can already read where
    // the player came from.
    GameMechanics::fromToGallery = origin;
    addChild(gallery_);
    events_->openGalleryEvent();
}

void Main::hideGallery() {
    GameMechanics::fromToGallery = GalleryOrigin::none;
    gallery_->removeFromParent();
}

void Main::startLevel(int number, bool restarted) {
    GameMechanics::isLevelRestarted = restarted;
    level = std::make_shared<GameLevel>(number);
    addChild(level);
    _stage->keyDown.connect(levelKeys_, this, &Main::onLevelKeyDown);
}

void Main::replaceLevel(int number, bool restarted) {
    // `startLevel` sets this too, but here it already holds while the old level is being
    // destroyed.
    GameMechanics::isLevelRestarted = restarted;
    destroyLevel();
    startLevel(number, restarted);
}

// Does nothing without a level, so callers need not check. The pointer is dropped last: `level` is
// still set while `destroy` runs.
void Main::destroyLevel() {
    if (!level) return;
    level->destroy();
    level->removeFromParent();
    removeLevelKeyDown();
    level.reset();
}

void Main::closeScreens() {
    // The gallery goes first, so that a screen which leaving it puts back is taken away below.
    if (gallery_->parent()) gallery_->leave();
    destroyLevel();
    levelsMap_->removeFromParent();
    mainMenu_->removeFromParent();
}

void Main::removeLevelKeyDown() {
    levelKeys_.end();
}

void Main::onLevelKeyDown(const rt::KeyEvent& key) {
    // With the console open the same keys are typed into it, and an R there must not restart the
    // level.
    if (console->enabled()) return;
    rt::trace("e.keyCode {}", key.keyCode);
    if (key.keyCode == rt::keys::space) {
        level->showHideZorvo();
    } else if (key.keyCode == 'R') {
        restartLevel();
    } else if (key.keyCode == 'W' && key.modifiers.ctrl && key.modifiers.alt && key.modifiers.shift) {
        level->flagCompleteLevelDebug = true;
    }
}

void Main::wexbotTrack(std::string_view eventName, bool onlyOutsidePortals) {
    rt::trace(">>>>>>> wexbotTrack {}", eventName);
    // By default the event goes on only when `checkOnPerformancePortal` returns true. An event
    // with no entry in `trackingTags` is traced but not pinged.
    if (onlyOutsidePortals && !GameMechanics::checkOnPerformancePortal()) return;
    const auto& tags = settings().trackingTags;
    if (const auto tag = tags.find(eventName); tag != tags.end()) PlayTracking::ping(tag->second);
}

// The order of the tests matters. The screens are null until `initGame` makes them, which marks
// the intro; a level hidden behind the gallery is still set, so the gallery is asked about first.
// The menu is what remains when nothing else fits.
Screen Main::screen() const {
    if (!gallery_) return Screen::intro;
    if (gallery_->parent()) return Screen::gallery;
    if (level) return Screen::level;
    return levelsMap_->parent() ? Screen::map : Screen::menu;
}

} // namespace game
