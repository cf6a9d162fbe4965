#pragma once

#include "game/general/events/GameEventsManager.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

#include <string_view>

namespace game {

class GameLevel;
class IntroClip;
class LevelsMap;
class MainMenu;
class QX_GameConsole;
class QX_SpaceGallery;
enum class GalleryOrigin;

enum class Screen { intro, menu, map, gallery, level };

/// The shell: the root of everything that the game shows. It starts the game when it is put on the stage, and from
/// then on it alone adds and removes screens. Any screen-flow operation may be called from inside the screen or the
/// level that it takes away.
class Main : public rt::Container {
public:
    static constexpr std::string_view GAME_NAME_CONSOLE = " Glimp Zorvo Space ";

    /// The ways to the shell's services. Each is null before it is made and after the game has gone.
    static inline rt::Stage* _stage = nullptr;
    static inline Main* _this = nullptr;
    static inline MainMenu* _mainMenu = nullptr;
    static inline GameEventsManager* _gameEventsManager = nullptr;
    static inline QX_SpaceGallery* _spaceGallery = nullptr;
    static inline QX_GameConsole* console = nullptr;

    /// The running level; null between levels. It is set before the level builds itself.
    std::shared_ptr<GameLevel> level;

    Main();
    ~Main() override;

    void gotoMapFromMainMenu();
    void backToMainMenuFromMap();
    void hideMapAndStartLevel(int number);
    void backToMapFromLevel();
    void backToMenuFromLevel();
    void restartLevel();
    void nextLevel();
    void gotoGalleryFromMainMenu();
    void gotoToGalleryFromMap();
    void gotoToGalleryFromLevel();
    void backToMainMenuFromGallery();
    void backToLevelMapFromGallery();
    void backToLevelFromGallery();
    void removeLevelKeyDown();

    /// Reports a named event to play tracking; by default only from outside the sponsor's portals.
    void wexbotTrack(std::string_view eventName, bool onlyOutsidePortals = true);

    Screen screen() const;

protected:
    void onAddedToStage() override;

private:
    friend class Game;

    enum class Story { onFirstRun, never };

    void initVorngamesAPI();
    void initContextMenu();
    void showSponsorIntro();
    void showStudioIntro();
    void dropIntro();
    void initGame(Story story);
    void makeMainMenu(Story story);
    void shutDown();
    static void releaseStatics();

    void showLevelsMap();
    void showGallery(GalleryOrigin origin);
    void hideGallery();
    void startLevel(int number, bool restarted = false);
    void replaceLevel(int number, bool restarted);
    void destroyLevel();
    void closeScreens();
    void onLevelKeyDown(const rt::KeyEvent& key);

    std::unique_ptr<GameEventsManager> events_;
    std::shared_ptr<IntroClip> intro_;
    std::shared_ptr<MainMenu> mainMenu_;
    std::shared_ptr<LevelsMap> levelsMap_;
    std::shared_ptr<QX_SpaceGallery> gallery_;
    rt::Scope levelKeys_;
};

} // namespace game
