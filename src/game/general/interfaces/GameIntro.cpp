/*
 * Plays the story in two nested clips. The last frame of the inner one or a click on the skip
 * button leads to `preIntroEnd`, which plays the outer clip's closing part; that clip's last frame
 * then hands control back to the menu through `introEnd`.
 */
#include "game/general/interfaces/GameIntro.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/MainMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/utils/zDisplayObjectUtilities.h"

namespace game {
namespace {
constexpr rt::Point introPosition{320, 240};
}

GameIntro::GameIntro() : introMc_(rt::makeClip("GameIntroMc")), booksMc_(introMc_->clip("booksMc")) {
    introMc_->setPosition(introPosition);
    addChild(introMc_);
}

void GameIntro::show() {
    const auto skipBtn = introMc_->clip("skipBtn");
    GameMechanics::changeLanguageMc(skipBtn);
    skipBtn->on(rt::Mouse::click).connect(telling_, this, &GameIntro::skip);

    introMc_->gotoAndPlay(1);
    booksMc_->gotoAndPlay(1);
    const int musicFrame = zDisplayObjectUtilities::getFrameNumberByLabel(introMc_, "playMusic");
    // Frame scripts count from 0 and frame numbers from 1, so a label on frame 10 needs index 9.
    introMc_->addFrameScript(musicFrame - 1, showing_, [] { Sounds::playMusic("MusicIntro", 1); });
    booksMc_->addFrameScript(booksMc_->totalFrames() - 1, telling_, [this] { preIntroEnd(); });
}

void GameIntro::skip() {
    Sounds::fadeMusic(musicFadeSeconds);
    preIntroEnd();
}

void GameIntro::preIntroEnd() {
    // Must come before the jump to the last picture, whose frame script would otherwise lead back
    // into this method.
    telling_.end();
    introMc_->gotoAndPlay("hideSkipBtn");
    booksMc_->gotoAndStop(booksMc_->totalFrames());
    introMc_->addFrameScript(introMc_->totalFrames() - 1, showing_, [this] { introEnd(); });
}

void GameIntro::introEnd() {
    Main::_mainMenu->introEnd();
    showing_.end();
    introMc_->gotoAndStop(1);
}

} // namespace game
