/*
 * Shows one of three endings, chosen by the type given to `init`, which builds the clip that
 * `show` then plays. The standard and game-over panels share a clip and differ in their label and
 * buttons; a watch on the tick fades the score in, and a later frame script stops the clip and,
 * for a standard result, asks for an advert. The final screen runs as a chain instead: the outer
 * clip's last frame starts the inner texts, and a frame of those attaches the buttons. Whichever
 * is shown, the event that destroys the level's objects ends it through `leave`.
 */
#include "game/general/interfaces/PanelLevelComplete.h"

#include "game/Main.h"
#include "game/bs/BrandingManager.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "game/general/sounds/Sounds.h"
#include "runtime/Engine.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tweens.h"

namespace game {

using namespace rt::literals;

namespace {

constexpr rt::Point smallPicturePosition{-45.75, 136.45};
constexpr double smallPictureScale = 0.8;
constexpr int scoreFrame = 21;
constexpr int advertFrameIndex = 33;

constexpr rt::Point finalScreenPosition{320, 260};
constexpr int finalButtonsFrameIndex = 55;

/// One of the hero's shouts of joy.
struct Cheer {
    std::string_view sound;
    double volume;
};
// `celebrate` picks one of these at random, so a new entry needs no other change.
constexpr std::array<Cheer, 3> cheers{
    {{"SndSpace_zorvo_levelfinish", 1}, {"SndSpace_zorvo_yahoo", 0.8}, {"SndSpace_zorvo_completejump", 1}}};

} // namespace

PanelLevelComplete::PanelLevelComplete() {
    Main::_gameEventsManager->on(GameEvent::DESTROY_OBJECTS).connect(listeners_, [this] { leave(); });
}

void PanelLevelComplete::init(const Init& record) {
    // The bonus is read here, once, so it has to be settled before `init` is called.
    score = record.score + GameMechanics::lScoreStarKoef;
    stars = record.stars;
    type_ = record.typePanel;

    panelMc_ = rt::makeClip(type_ == Type::last ? "FinalScreenMc" : "PanelLevelCompleteMc");
    addChild(panelMc_);
    if (type_ == Type::last) {
        panelMc_->setPosition(finalScreenPosition);
        return;
    }

    // The score stays transparent until `fadeScoreIn` brings it up.
    panelMc_->textField("scoreTf")->setAlpha(0);
    panelMc_->clip("galleryBtn")->visible = false;
    const auto picture = rt::makeClip("picturesMc_PanelLevelComplete");
    // `celebrate` finds the picture again by this name.
    picture->name = "mc";
    picture->setPosition(smallPicturePosition);
    picture->setScale(smallPictureScale);
    picture->gotoAndStop("pictureClose");
    panelMc_->clip("imagesMc")->addChild(picture);
}

void PanelLevelComplete::show() {
    if (type_ == Type::last) {
        showFinalScreen();
    } else {
        showLevelPanel();
    }
}

void PanelLevelComplete::showLevelPanel() {
    // The shell is handed a shared pointer to this panel, so the panel must already be owned by
    // one.
    Main::_this->addChild(shared_from_this());
    if (type_ == Type::standard) {
        panelMc_->gotoAndPlay("standard");
        celebrate();
        attachStandardButtons();
    } else {
        panelMc_->gotoAndPlay("gameOver");
        attachGameOverButtons();
    }
    localiseCaptions(*panelMc_);
    rt::engine().tick.connect(scoreWatch_, [this] { fadeScoreIn(); });
    panelMc_->addFrameScript(advertFrameIndex, listeners_, [this] { pauseForAdvert(); });
}

void PanelLevelComplete::celebrate() {
    // The gallery button and the open picture appear only when this flag is set; otherwise the
    // button stays hidden and the picture closed, as `init` left them.
    if (QX_SpaceGallery::updateSave) {
        panelMc_->clip("galleryBtn")->visible = true;
        panelMc_->clip("imagesMc")->clip("mc")->gotoAndStop(QX_SpaceGallery::getImage());
    }
    // The draw counts from 1 and the array from 0, so a draw of 3 picks the cheer at index 2.
    const Cheer& cheer = cheers.at(static_cast<std::size_t>(rt::engine().random().between(1, cheers.size()) - 1));
    Sounds::playSound(cheer.sound, cheer.volume);
    // The limit keeps the loop to stars that the panel has. Two stars play `star1` and `star2`;
    // none leaves them all still.
    for (int star = 1; star <= std::min(stars, GameData::starsPerLevel); ++star) {
        panelMc_->clip(fmt::format("star{}", star))->gotoAndPlay(1);
    }
}

void PanelLevelComplete::fadeScoreIn() {
    // Called on each tick, this waits for the one frame on which the score is due. Ending the
    // watch afterwards keeps the fade from starting again.
    if (panelMc_->currentFrame() != scoreFrame) return;
    rt::tween(*panelMc_->textField("scoreTf"), {.alpha = 1}, {.time = 0.5_s, .ease = rt::linear});
    scoreWatch_.end();
}

void PanelLevelComplete::attachStandardButtons() {
    panelMc_->textField("scoreTf")->setText(std::to_string(score));
    onButtonPress(panelMc_->clip("nextLevelBtn"), listeners_, [] { Main::_this->nextLevel(); });
    onButtonPress(panelMc_->clip("levelsMapBtn"), listeners_, [] { Main::_this->backToMapFromLevel(); });
    onButtonPress(panelMc_->clip("restartBtn"), listeners_, [] { Main::_this->restartLevel(); });
    onButtonPress(panelMc_->clip("galleryBtn"), listeners_, [] { Main::_this->gotoToGalleryFromLevel(); });
    onButtonClick(panelMc_->clip("sponsorLogoBtn"), listeners_,
                  [] { GameMechanics::vornMoreGames("logo_panel_level_completed"); });
    for (const auto* localised : {"scoreTextMc", "galleryBtn"}) {
        GameMechanics::changeLanguageMc(panelMc_->clip(localised));
    }
}

void PanelLevelComplete::attachGameOverButtons() {
    onButtonClick(panelMc_->clip("tryAgainBtn"), listeners_, [] { Main::_this->restartLevel(); });
    onButtonClick(panelMc_->clip("seeSolutionBtn"), listeners_,
                  [] { GameMechanics::gotoWalkthrough("in_game_over_panel"); });
    for (const auto* localised : {"gameOverTextMc", "tryAgainBtn", "seeSolutionBtn"}) {
        GameMechanics::changeLanguageMc(panelMc_->clip(localised));
    }
}

void PanelLevelComplete::pauseForAdvert() {
    // Both kinds of level panel come to rest on this frame, but only a standard result goes on to
    // the advert.
    panelMc_->stop();
    if (type_ != Type::standard) return;

    panelMc_->clearFrameScript(advertFrameIndex);
    rt::trace("---> ShowADS typePanel = standard");
    enableStandardButtons(false);
    // The answer may come after the player has left the level. `leave` ends `listeners_`, so the
    // watch tells whether the panel still stands before any member is touched.
    BrandingManager::getInstance().requestOnGameAd([this, whileShown = rt::Scope::Watch(listeners_)] {
        if (whileShown.isAlive()) enableStandardButtons(true);
    });
}

void PanelLevelComplete::enableStandardButtons(bool enabled) {
    for (const auto* button : {"nextLevelBtn", "levelsMapBtn", "sponsorLogoBtn", "restartBtn", "galleryBtn"}) {
        panelMc_->clip(button)->setMouseInput(enabled);
    }
}

void PanelLevelComplete::showFinalScreen() {
    Sounds::playMusic("MusicFinal", Sounds::finalMusicLoops, true);
    // The index is one less than the number of children, so the shell's topmost child stays above
    // the final screen. With five children the screen goes in at index 4 and the topmost moves to
    // 5. The shell must have at least one child.
    Main::_this->addChildAt(shared_from_this(), Main::_this->numChildren() - 1);
    const auto inner = panelMc_->clip("mc");
    // The texts are held still and hidden until the outer clip has played through.
    inner->stop();
    inner->visible = false;
    panelMc_->addFrameScript(panelMc_->totalFrames() - 1, listeners_, [this] { startFinalTexts(); });
}

void PanelLevelComplete::startFinalTexts() {
    panelMc_->stop();
    panelMc_->clearFrameScript(panelMc_->totalFrames() - 1);
    const auto inner = panelMc_->clip("mc");
    inner->gotoAndPlay(2);
    inner->visible = true;
    inner->addFrameScript(finalButtonsFrameIndex, listeners_, [this] { attachFinalButtons(); });

    for (const auto& localised : {inner->clip("congratText1Mc"), inner->clip("congratText2Mc"),
                                  inner->clip("totalScoreMc")->clip("mc"), inner->clip("menuBtn")}) {
        GameMechanics::changeLanguageMc(localised);
    }
    localiseCaptions(*inner);
}

void PanelLevelComplete::attachFinalButtons() {
    const auto inner = panelMc_->clip("mc");
    // Removed on its first run, since another pass over this frame would connect the buttons a
    // second time.
    inner->clearFrameScript(finalButtonsFrameIndex);
    inner->clip("totalScoreMc")->textField("totalScoreTf")->setText(std::to_string(GameMechanics::getTotalScore()));
    onButtonClick(inner->clip("menuBtn"), listeners_, [] {
        Sounds::playMusic("MusicGame");
        Main::_this->backToMenuFromLevel();
    });
    for (const int number : {1, 2, 3}) {
        onButtonClick(inner->clip(fmt::format("play{}Mc", number)), listeners_,
                      [number] { GameMechanics::playGlimpZorvoPrequel(number, "game_completed"); });
    }
    GameMechanics::addMcIntoArrLocaliz(inner->clip("menuBtn"));
}

// Ending the scopes first stops the frame scripts, the buttons and the score's watch. Removal
// comes last because the parent may hold the last reference to the panel, so no member may be used
// after it.
void PanelLevelComplete::leave() {
    listeners_.end();
    scoreWatch_.end();
    rt::trace("PARENT {}", parent() ? "Main" : "null");
    removeFromParent();
}

} // namespace game
