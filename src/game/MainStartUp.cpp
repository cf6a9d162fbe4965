// The shell's start and end: the sponsor's services, the two intros, and the making of the game.

#include "game/Game.h"
#include "game/QX_utillites/QX_GameConsole.h"
#include "game/api/PlayTracking.h"
#include "game/api/VornGamesServices.h"
#include "game/bs/BrandingManager.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "game/general/interfaces/IntroClip.h"
#include "game/general/interfaces/LevelsMap.h"
#include "game/general/interfaces/MainMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/LevelsParameters.h"
#include "game/localisation/VornGame.h"
#include "game/utils/Strings.h"
#include "runtime/Engine.h"

namespace game {
namespace {

// In frames per second. `dropIntro` puts the rate back to `GameMechanics::FPS`.
constexpr double studioIntroFrameRate = 30;

void onZ88Click() {
    rt::guarded("---------------->ОШИБКА onZ88Click", [] { GameMechanics::vornMoreGames("Z88_Intro"); });
}

void onPellamTrodvikClick() {
    rt::guarded("---------------->ОШИБКА onPellamTrodvikClick", [] {
        PlayTracking::ping(settings().shellTags.studioIntro);
        // The host and the page name are joined as they stand, so the setting has to end with its
        // own separator.
        const std::string page = settings().sites.studioWebHost + "redirectToQX_fromGZ.php";
        rt::engine().host().links.open(GameMechanics::getLinkWithGAParameters("PellamTrodvik_Splash", page));
    });
}

} // namespace

void Main::onAddedToStage() {
    // `_this` stays set until `releaseStatics`, so putting the shell on the stage again does not
    // start the game twice.
    if (_this) return;
    // The two statics come first because the steps below already use `_stage`.
    _stage = &rt::engine().stage();
    _this = this;
    initVorngamesAPI();
    initContextMenu();
    const Settings::Kit& kit = settings().kit;
    VornGame::initialize(kit.gameName, kit.channel, kit.emailPage, *_stage);
    showSponsorIntro();
}

void Main::initVorngamesAPI() {
    VornGamesServices& services = VornGamesServices::getInstance();
    BrandingManager::getInstance().componentsReady.connect(scope(), [] { rt::trace("onBrandingComponentsReady"); });
    services.on(VornGamesServices::COMPONENTS_READY).connect(scope(), [] { rt::trace("onComponentsReady"); });
    services.on(VornGamesServices::SERVICES_READY).connect(scope(), [] {
        rt::trace("-----------vornGamesServices is ready!");
        GameMechanics::vornGamesServicesIsReady = true;
    });
    // The flag follows the latest event: an error that comes after the services were ready clears
    // it again.
    services.on(VornGamesServices::SERVICE_ERROR).connect(scope(), [] {
        rt::trace("++++++++++++vornGamesServices FAILED!");
        GameMechanics::vornGamesServicesIsReady = false;
    });
    // Connecting comes after the handlers are in place, so that an answer given at once is not
    // missed.
    services.connect(*this, settings().gameKey);
}

void Main::initContextMenu() {
    const auto openPortal = [] {
        rt::trace("context menu: more games");
        GameMechanics::vornMoreGames("logo_context_menu");
    };
    contextMenu = {{"More games: " + hostOf(settings().sites.portal), openPortal}};
}

// Starts a chain: the end of this clip calls `showStudioIntro`, and the end of that one calls
// `initGame`.
void Main::showSponsorIntro() {
    intro_ = std::make_shared<IntroClip>(
        *this, IntroClip::Setup{.symbol = "Z88IntroMc", .position = {320, 260}, .onClick = onZ88Click, .onEnd = [this] {
                                    showStudioIntro();
                                }});
}

void Main::showStudioIntro() {
    // This has to precede the new frame rate, because dropping the sponsor's clip sets the rate
    // back to the game's own.
    dropIntro();
    rt::engine().frameRate = studioIntroFrameRate;
    intro_ = std::make_shared<IntroClip>(*this, IntroClip::Setup{.symbol = "PellamTrodvikIntroMc",
                                                                 .position = {320, 250},
                                                                 .animation = "anim",
                                                                 .onClick = onPellamTrodvikClick,
                                                                 .onEnd = [this] { initGame(Story::onFirstRun); }});
}

// This can run inside the clip's own `onEnd`, so the clip is handed to the engine's retired
// objects instead of being destroyed here. The exchange leaves `intro_` null, and a second call
// returns at once.
void Main::dropIntro() {
    if (!intro_) return;
    intro_->dismiss();
    rt::engine().retire(std::exchange(intro_, nullptr));
    rt::engine().frameRate = GameMechanics::FPS;
}

// Reached from the end of the studio intro or straight from `Game::skipIntros`, so it first drops
// whichever intro is running.
void Main::initGame(Story story) {
    dropIntro();
    // The events, level parameters, game data and sounds are set up before the screens are made,
    // so that the screens can use them from their constructors on.
    events_ = std::make_unique<GameEventsManager>();
    _gameEventsManager = events_.get();
    LevelsParameters::init();
    GameMechanics::init();
    Sounds::initSounds();
    console->initialize(*_stage);

    makeMainMenu(story);
    levelsMap_ = std::make_shared<LevelsMap>();
    gallery_ = std::make_shared<QX_SpaceGallery>();
    _spaceGallery = gallery_.get();
    // Hands the focus back to the stage itself on each tick, so that another object does not keep
    // it for long.
    rt::engine().tick.connect(scope(), [] { _stage->focus = _stage->weak_from_this(); });

    // Shown only now, because the menu's ways out lead to the map and the gallery, which must
    // exist by then.
    addChild(mainMenu_);
    PlayTracking::ping(settings().shellTags.gameStart);
    // Sent in addition to the first ping, not in place of it.
    if (GameMechanics::checkOnPerformancePortal()) PlayTracking::ping(settings().shellTags.gameStartOutside);
}

void Main::makeMainMenu(Story story) {
    // A story that is passed over is still owed to the player.
    bool& showIntro = GameMechanics::gameData.showIntro;
    // The exchange runs only for `Story::never`. If `showIntro` was true, the menu is constructed
    // while it reads false, and it is set back to true afterwards; if it was false, `isPostponed`
    // is false and nothing is restored. With `Story::onFirstRun` the flag reaches the menu
    // untouched.
    const bool isPostponed = story == Story::never && std::exchange(showIntro, false);
    mainMenu_ = std::make_shared<MainMenu>();
    _mainMenu = mainMenu_.get();
    if (isPostponed) showIntro = true;
}

// Can be called at any stage of the game: without an intro or a level the first two steps have
// nothing to do. The shell leaves the stage last, so the level is taken down while its parent is
// still in place.
void Main::shutDown() {
    dropIntro();
    rt::guarded("", [this] { destroyLevel(); });
    removeFromParent();
}

// These pointers own nothing. Clearing `_this` is also what lets the next shell start up in
// `onAddedToStage`.
void Main::releaseStatics() {
    _stage = nullptr;
    _this = nullptr;
    _mainMenu = nullptr;
    _gameEventsManager = nullptr;
    _spaceGallery = nullptr;
    console = nullptr;
}

} // namespace game
