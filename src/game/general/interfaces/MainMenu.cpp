/*
 * Runs the main menu as a sequence: an optional story, then an entrance animation, then live
 * buttons. `show` sets the frame scripts of the entrance and either starts it or plays the story
 * first, whose end comes back through `introEnd` to the same `startEntrance`. Near the end of the
 * entrance the language selector slides in, and on its last frame `endEntrance` stops the clip and
 * attaches the buttons. A separate watch on the tick parks the outer clip once it has played
 * through.
 */
#include "game/general/interfaces/MainMenu.h"

#include "game/Game.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/Credits.h"
#include "game/general/interfaces/GameIntro.h"
#include "game/general/interfaces/auxiliary/QualityButton.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "game/general/interfaces/auxiliary/SoundButton.h"
#include "game/general/sounds/Sounds.h"
#include "game/localisation/LanguageSelectBox.h"
#include "runtime/Engine.h"
#include "runtime/tween/Tweens.h"

namespace game {

using namespace rt::literals;

namespace {

constexpr rt::Point menuPosition{320, 240};
constexpr int outerRestingFrame = 111;

constexpr rt::Point selectorPosition{160, 80};
constexpr double selectorSlide = 100;
/// How many frames before the end of the entrance the selector appears.
constexpr int selectorLead = 19;

} // namespace

MainMenu::MainMenu() : menuMc_(rt::makeClip("MainMenuMc")), controls_(menuMc_->clip("mc")) {
    menuMc_->setPosition(menuPosition);
    localiseCaptions(*menuMc_);
    for (const auto& localised : localisedClips()) GameMechanics::changeLanguageMc(localised);
    for (const int number : {1, 2, 3}) {
        onButtonClick(controls_->clip(fmt::format("glimpZorvo{}Btn", number)), scope(),
                      [number] { GameMechanics::playGlimpZorvoPrequel(number, "main_menu"); });
    }

    credits_ = std::make_shared<Credits>();
    languageSelector_ = std::make_shared<LanguageSelectBox>();
    languageSelector_->setPosition(selectorPosition);
    languageSelector_->visible = false;

    show(GameMechanics::gameData.showIntro ? Mode::intro : Mode::mainMenu);
    watchOuterClip();
}

MainMenu::~MainMenu() = default;

void MainMenu::show(Mode mode) {
    const int lastIndex = controls_->totalFrames() - 1;
    // Indices count from 0. With an entrance of 60 frames, this script sits at index 59 and the
    // selector's at 40.
    controls_->addFrameScript(lastIndex, scope(), [this] { endEntrance(); });
    controls_->addFrameScript(lastIndex - selectorLead, scope(), [this] { showLanguageSelector(); });

    if (mode == Mode::intro) {
        showIntro();
    } else {
        startEntrance();
    }
}

void MainMenu::showIntro() {
    // The story is made on its first showing and kept, so the button that replays it uses the same
    // object.
    if (!intro_) intro_ = std::make_shared<GameIntro>();
    menuMc_->removeFromParent();
    Sounds::fadeMusic(GameIntro::musicFadeSeconds);
    addChild(intro_);
    intro_->show();

    // The flag is cleared and saved as the story starts, not when it ends, so leaving the game
    // halfway does not bring the story back on the next run.
    if (GameMechanics::gameData.showIntro) {
        GameMechanics::gameData.showIntro = false;
        GameMechanics::saveGameData();
    }
}

void MainMenu::introEnd() {
    rt::trace("------------Интро End");
    intro_->removeFromParent();
    startEntrance();
}

void MainMenu::startEntrance() {
    languageSelector_->visible = false;
    Sounds::playMusic("MusicGame");
    if (!credits_->parent()) addChild(credits_);
    // Taking the index of the credits puts the menu just beneath them, so the credits must already
    // be a child here.
    if (!menuMc_->parent()) addChildAt(menuMc_, childIndex(*credits_));
    controls_->gotoAndPlay(1);
    menuMc_->addChild(languageSelector_);
}

void MainMenu::showLanguageSelector() {
    languageSelector_->visible = true;
    // The selector starts to the right of its resting place and slides left, from x 260 to 160.
    languageSelector_->setX(selectorPosition.x + selectorSlide);
    rt::tween(*languageSelector_, {.x = selectorPosition.x}, {.time = 0.25_s, .ease = rt::linear});
}

void MainMenu::endEntrance() {
    rt::trace("mainMenuAnimEnd");
    controls_->stop();
    rt::trace("------------->init Main Menu");
    for (const auto& localised : localisedClips()) GameMechanics::addMcIntoArrLocaliz(localised);
    attachButtons();

    // The entrance ends anew each time the menu is entered, but these two wrappers are made the
    // first time and then kept.
    if (!GameMechanics::GAME_MENU_BUTTONS_WAS_INIT) {
        qualityButton_ = std::make_unique<QualityButton>(controls_->clip("qualityBtn"));
        musicButton_ = std::make_unique<SoundButton>(controls_->clip("musicBtn"), "music");
        GameMechanics::GAME_MENU_BUTTONS_WAS_INIT = true;
    }
    GameMechanics::submitToFelvaro();
}

void MainMenu::watchOuterClip() {
    rt::engine().tick.connect(outerClipWatch_, [this] {
        // Checked on each tick until the clip stands on its last frame; the watch then ends its
        // own scope, so the steps below run once.
        if (menuMc_->currentFrame() != menuMc_->totalFrames()) return;
        menuMc_->gotoAndStop(outerRestingFrame);
        outerClipWatch_.end();
        attachButtons();
        for (const auto& localised : localisedClips()) GameMechanics::changeLanguageMc(localised);
    });
}

void MainMenu::attachButtons() {
    // Both the end of the entrance and the outer clip's watch come here. Dropping the earlier
    // handlers first keeps one click from acting twice.
    buttons_.end();
    const auto onClick = [this](std::string_view button, std::function<void()> action) {
        onButtonClick(controls_->clip(button), buttons_, std::move(action));
    };
    onClick("playBtn", [] { Main::_this->gotoMapFromMainMenu(); });
    onClick("creditsBtn", [this] { credits_->show(); });
    onClick("addToYourSiteBtn", [] { GameMechanics::addToYourSite(); });
    onClick("sponsorLogoBtn", [] { GameMechanics::vornMoreGames("logo_main_menu"); });
    onClick("studioLineBtn", [] { GameMechanics::openLink("mailto:" + settings().mail.studio); });
    onButtonPress(controls_->clip("galleryBtn"), buttons_, [] { Main::_this->gotoGalleryFromMainMenu(); });
    controls_->clip("seeIntroBtn")->on(rt::Mouse::click).connect(buttons_, [this] { show(Mode::intro); });
}

// The gallery button holds a child of the same name, and it is this inner clip that gets
// localised.
std::vector<rt::ClipPtr> MainMenu::localisedClips() const {
    return {controls_->clip("playBtn"), controls_->clip("creditsBtn"), controls_->clip("seeIntroBtn"),
            controls_->clip("galleryBtn")->clip("galleryBtn")};
}

} // namespace game
