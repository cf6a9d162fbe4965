/*
 * Polls on each tick whether the level has ended, and carries out the ending. The poll leads to
 * the final sequence, a win or a death, and each of these ends `ending_` and stops the frame's
 * work. A win or a death shows `endPanel_` at once. The final sequence plays an animation first,
 * and a script on its last frame records the win and shows the panel.
 */
#include "game/levels/GameLevel.h"

#include "game/Main.h"
#include "game/api/VornGamesServices.h"
#include "game/general/GameMechanics.h"
#include "game/general/Zorvo.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/utils/zDisplayObjectUtilities.h"
#include "game/utils/zRigixUtilities.h"
#include "runtime/Engine.h"
#include "runtime/display/Bitmap.h"

namespace game {
namespace {

using Panel = PanelLevelComplete::Type;

constexpr double saucerSoundDelay = 2.7;
constexpr double musicFadeSeconds = 5;
constexpr int finalMusicFrameIndex = 188;
/// The animation's first fade has closed over the level.
constexpr int levelVeiledFrameIndex = 8;

} // namespace

// A win needs `deadCounter` to be `alive`, so a hero who is already dying cannot win by reaching
// the tube. Death is declared only at 0; with other values the poll simply goes on.
void GameLevel::updateShowPanelLevelComplete() {
    if (flagLastLevelComplete) {
        // Has to come before `startFinalSequence`, which gives the animation's scripts to this
        // same scope. Ending it afterwards would cut them off.
        ending_.end();
        startFinalSequence();
    } else if (zorvo->deadCounter == Zorvo::alive && checkZorvoInFinishTube()) {
        removeLevelListeners();
        levelComplete();
        const Panel type = lNumber == GameMechanics::LEVELS_QUANTITY ? Panel::last : Panel::standard;
        showEndPanel({.typePanel = type, .score = panelMenu->score, .stars = panelMenu->getStarScore()});
    } else if (zorvo->deadCounter == 0) {
        removeLevelListeners();
        outcome_ = Outcome::dead;
        showEndPanel({.typePanel = Panel::gameOver});
    }
}

// The debug flag and the hero's own status win without a look at the world. Otherwise the body
// found at `endPoint` must carry the hero's tag, so a crate lying there does not finish the level.
bool GameLevel::checkZorvoInFinishTube() const {
    if (flagCompleteLevelDebug || zorvo->status == Zorvo::Status::levelComplete) return true;
    if (!endPoint) return false;
    const Body found = zRigixUtilities::getBodyAtPoint(*m_world, *endPoint);
    if (!found || found->bodyType != tags::zorvo) return false;
    rt::trace("Zorvo has reached the finish");
    return true;
}

void GameLevel::levelComplete() {
    GameMechanics::levelComplete(
        {.lScore = panelMenu->score, .lNumber = lNumber, .lStarScore = panelMenu->getStarScore()});
    outcome_ = Outcome::complete;
    GameMechanics::submitToFelvaro(true);
    if (!GameMechanics::checkOnVorngamesPortal()) return;
    // Guarded so that a failed submission does not keep the end panel from appearing.
    rt::guarded("----------------->ОШИБКА VORN PORTALS SEND SCORE",
                [] { ScoreService::submitScore(GameMechanics::getTotalScore()); });
}

// Ending the scope here stops the poll, which would otherwise find the same result on the next
// tick and show the panel again.
void GameLevel::showEndPanel(const PanelLevelComplete::Init& record) {
    ending_.end();
    endPanel_->init(record);
    endPanel_->show();
    zDisplayObjectUtilities::stopAnimation(*this);
}

void GameLevel::startFinalSequence() {
    Main& shell = *Main::_this;
    shell.removeLevelKeyDown();
    removeLevelListeners();
    zorvo->visible = false;
    // Taken after the hero is hidden and before the level and its menu are, so the picture shows
    // both of them without him.
    snapshot_ = std::make_shared<rt::Bitmap>(rt::engine().stage(), rt::Stage::area);
    shell.addChildAt(snapshot_, 1);
    visible = false;
    panelMenu->visible = false;

    finalAnimation_ = rt::makeClip("AnimFinalLevelMc");
    finalAnimation_->setPosition(rt::Stage::area.centre());
    shell.addChild(finalAnimation_);
    finalAnimation_->gotoAndPlay(1);
    Sounds::playSound("SndSpace_UFOFliesAway", 1, saucerSoundDelay);
    finalAnimation_->addFrameScript(levelVeiledFrameIndex, ending_, [this] { forgetSnapshot(); });
    finalAnimation_->addFrameScript(finalMusicFrameIndex, ending_, [this] { playFinalScreenMusic(); });
    // Frame scripts count from zero, so the last of 200 frames has index 199.
    finalAnimation_->addFrameScript(finalAnimation_->totalFrames() - 1, ending_,
                                    [this] { showLastLevelPanelLevelComplete(); });
    Sounds::fadeMusic(musicFadeSeconds);
}

void GameLevel::forgetSnapshot() {
    snapshot_->removeFromParent();
    snapshot_.reset();
}

void GameLevel::playFinalScreenMusic() {
    Sounds::playMusic("MusicFinal", Sounds::finalMusicLoops, true);
}

// The win is recorded only now, because the poll that records other wins ended when the sequence
// began.
void GameLevel::showLastLevelPanelLevelComplete() {
    finalAnimation_->stop();
    finalAnimation_->removeFromParent();
    levelComplete();
    showEndPanel({.typePanel = Panel::last, .score = panelMenu->score});
}

} // namespace game
