/*
 * Builds the in-level bar and wires its buttons, then takes a point off the score at a steady pace
 * on the engine's tick. The countdown and its stop event share `listeners_`, which ends when the
 * score runs out, when the level's listeners are removed or when a caller asks. The buttons are
 * tied to the panel's own scope instead, so they outlast the countdown.
 */
#include "game/general/interfaces/PanelMenu.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/PanelSpeed.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "runtime/Engine.h"
#include "runtime/display/TextField.h"

#include <array>

namespace game {
namespace {

constexpr std::array starSlots{"starOne", "starTwo", "starThree"};
/// The frames that pass between two frames that each cost a point.
constexpr int freeFrames = 20;

} // namespace

PanelMenu::PanelMenu(const std::shared_ptr<Zorvo>& zorvo, int levelNumber)
    : score(GameMechanics::INIT_LEVEL_SCORE), panelMc_(rt::makeClip("PanelMenuMc")) {
    addChild(panelMc_);
    for (const auto* localised : {"twoButtonsMc", "seeSolutionBtn", "levelTextMc"}) {
        GameMechanics::changeLanguageMc(panelMc_->clip(localised));
    }
    addChild(std::make_shared<PanelSpeed>(zorvo));
    starScore = GameMechanics::INIT_STAR_SCORE;
    panelMc_->clip("levelNumberMc")->textField("levelNumberTf")->setText(std::to_string(levelNumber));

    qualityButton_.emplace(panelMc_->clip("qualityBtn"), true);
    musicButton_.emplace(panelMc_->clip("musicBtn"), "music", true);
    panelMc_->clip("twoButtonsMc")->clip("lightRestartBtn")->gotoAndStop(1);
    for (const auto* slot : starSlots) panelMc_->clip(slot)->gotoAndStop(1);
    // This layer lies over the whole panel, so it must let the mouse through to the buttons
    // beneath.
    starSprite->setMouseInput(false);
    addChild(starSprite);

    attachButtons();
    rt::engine().tick.connect(listeners_, [this] { countDown(); });
    Main::_gameEventsManager->on(GameEvent::REMOVE_LISTENERS).connect(listeners_, [this] { removeListeners(); });
}

void PanelMenu::showStarInPanelAnim(int number) {
    // Slots count from 1, so 3 lights the entry at index 2, while 0 and 4 are turned away before
    // they can index the array.
    if (number < 1 || number > std::ssize(starSlots)) return;
    panelMc_->clip(starSlots[static_cast<std::size_t>(number - 1)])->gotoAndPlay(1);
}

void PanelMenu::changeRestartButtonToJump() {
    panelMc_->clip("twoButtonsMc")->clip("lightRestartBtn")->gotoAndPlay(2);
}

void PanelMenu::removeListeners() {
    listeners_.end();
}

void PanelMenu::attachButtons() {
    const auto twoButtonsMc = panelMc_->clip("twoButtonsMc");
    onButtonClick(panelMc_->clip("seeSolutionBtn"), scope(), [] { GameMechanics::gotoWalkthrough("in_game_link"); });
    onButtonClick(twoButtonsMc->clip("levelsBtn"), scope(), [] { Main::_this->backToMapFromLevel(); });
    onButtonClick(twoButtonsMc->clip("restartBtn"), scope(), [] { Main::_this->restartLevel(); });
}

void PanelMenu::countDown() {
    // A point goes every 21 ticks: twenty raise `d` from 0 to 20, and the next takes the point and
    // resets it. At zero the countdown ends itself, so the score does not go negative.
    if (score <= 0) {
        removeListeners();
    } else if (d >= freeFrames) {
        --score;
        d = 0;
    } else {
        ++d;
    }
}

} // namespace game
