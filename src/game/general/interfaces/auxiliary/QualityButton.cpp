/*
 * Shows the current quality as a labelled frame and changes it on a click. The click does not
 * redraw; that follows from the quality event, so the button also keeps up with changes made
 * elsewhere.
 */
#include "game/general/interfaces/auxiliary/QualityButton.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"

namespace game {

QualityButton::QualityButton(rt::ClipPtr clip, bool dropOnLevelStop) : clip_(std::move(clip)) {
    redraw();
    clip_->on(rt::Mouse::click).connect(clicks_, [] {
        GameMechanics::changeQuality();
        Main::_gameEventsManager->saveGameData();
    });

    auto& events = *Main::_gameEventsManager;
    events.on(GameEvent::CHANGED_QUALITY).connect(subscriptions_, [this] { redraw(); });
    if (dropOnLevelStop) {
        events.on(GameEvent::REMOVE_LISTENERS).connect(subscriptions_, [this] {
            rt::trace("+++++++++++++++removeListeners QualityButton");
            // This ends the redrawing only; clicks have a scope of their own.
            subscriptions_.end();
        });
    }
}

void QualityButton::redraw() {
    clip_->gotoAndStop(fmt::format("quality{}", qualityName(GameMechanics::gameData.quality)));
}

} // namespace game
