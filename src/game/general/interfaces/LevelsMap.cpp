/*
 * Builds the whole map from one clip: the placed level clips become buttons, the captions are
 * localised, and the menu, gallery and sponsor buttons are wired to the shell. The two counters
 * are filled at once and again on each change of the level data, so nothing has to be refreshed
 * before the map is shown.
 */
#include "game/general/interfaces/LevelsMap.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/auxiliary/LevelButton.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "runtime/display/TextField.h"

namespace game {

LevelsMap::LevelsMap() {
    const auto mapMc = rt::makeClip("LevelsMapMc");
    addChild(mapMc);
    // Levels count from 1, and the clip must hold a child for each: level 3 is `levelButton_3`.
    for (int number = 1; number <= GameMechanics::LEVELS_QUANTITY; ++number) {
        LevelButton::wrap(mapMc->clip(fmt::format("levelButton_{}", number)), number);
    }

    buttonsMc_ = mapMc->clip("buttonsMc");
    buttonsMc_->clip("submitResultBtn")->visible = false;
    fillCounters();
    for (const auto* localised : {"menuBtn", "doublePanelMc", "galleryBtn"}) {
        GameMechanics::addMcIntoArrLocaliz(buttonsMc_->clip(localised));
    }
    localiseCaptions(*mapMc);

    onButtonClick(buttonsMc_->clip("menuBtn"), scope(), [] { Main::_this->backToMainMenuFromMap(); });
    onButtonClick(buttonsMc_->clip("galleryBtn"), scope(), [] { Main::_this->gotoToGalleryFromMap(); });
    onButtonClick(buttonsMc_->clip("sponsorLogoBtn"), scope(), [] { GameMechanics::vornMoreGames("logo_level_map"); });
    Main::_gameEventsManager->on(GameEvent::CHANGED_LEVELS_DATA).connect(scope(), [this] { fillCounters(); });
}

void LevelsMap::fillCounters() {
    buttonsMc_->textField("totalScoreTf")->setText(std::to_string(GameMechanics::getTotalScore()));
    buttonsMc_->textField("starScoreField")->setText(starCounterText());
}

} // namespace game
