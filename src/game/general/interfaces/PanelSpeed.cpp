/*
 * Turns clicks and key presses into one call, `choose`, which redraws the panel and passes the
 * speed on. The keys hang on `listeners_`, which ends with the level's listeners, while the clicks
 * are tied to the panel's own scope.
 */
#include "game/general/interfaces/PanelSpeed.h"

#include "game/Main.h"

namespace game {

PanelSpeed::PanelSpeed(const std::shared_ptr<Zorvo>& zorvo) : speedMc_(rt::makeClip("PanelSpeedMc")), zorvo_(zorvo) {
    addChild(speedMc_);
    speedMc_->clip("speedStandardBtn")->on(rt::Mouse::click).connect(scope(), [this] {
        choose(Zorvo::Speed::standard);
    });
    speedMc_->clip("speedFastBtn")->on(rt::Mouse::click).connect(scope(), [this] { choose(Zorvo::Speed::fast); });

    Main::_stage->keyDown.connect(listeners_, [this](const rt::KeyEvent& key) {
        if (key.keyCode == '1') choose(Zorvo::Speed::standard);
        if (key.keyCode == '2') choose(Zorvo::Speed::fast);
    });
    Main::_gameEventsManager->on(GameEvent::REMOVE_LISTENERS).connect(listeners_, [this] { listeners_.end(); });
}

void PanelSpeed::choose(Zorvo::Speed speed) {
    for (const auto& clip : {speedMc_, speedMc_->clip("speedStandardBtn"), speedMc_->clip("speedFastBtn")}) {
        clip->gotoAndStop(speed == Zorvo::Speed::standard ? 1 : 2);
    }
    // The weak pointer may have expired; the panel is then redrawn and nothing else happens.
    // Choosing the current speed again does not reach `changeSpeed`.
    const auto zorvo = zorvo_.lock();
    if (zorvo && zorvo->curSpeedText != speed) zorvo->changeSpeed(speed);
}

} // namespace game
