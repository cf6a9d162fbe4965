/*
 * Keeps a clip's frame in step with one of two stored settings. A click changes the setting and
 * saves the game, but the frame is redrawn only when CHANGED_SOUND_STATE arrives.
 */
#include "game/general/interfaces/auxiliary/SoundButton.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"

namespace game {

SoundButton::SoundButton(rt::ClipPtr clip, std::string type, bool dropOnLevelStop)
    : clip_(std::move(clip)), type_(std::move(type)) {
    redraw();
    clip_->on(rt::Mouse::click).connect(clicks_, [this] {
        GameMechanics::changeSoundState(type_);
        Main::_gameEventsManager->saveGameData();
    });

    auto& events = *Main::_gameEventsManager;
    events.on(GameEvent::CHANGED_SOUND_STATE).connect(subscriptions_, [this] { redraw(); });
    if (dropOnLevelStop) {
        events.on(GameEvent::REMOVE_LISTENERS).connect(subscriptions_, [this] {
            rt::trace("+++++++++++++++removeListeners SoundButton {}", type_);
            // Clicks have a scope of their own, so they still change and save the setting after
            // this.
            subscriptions_.end();
        });
    }
}

void SoundButton::redraw() {
    const GameData& record = GameMechanics::gameData;
    // Exactly "music" selects the music setting; any other type shows the sound setting.
    const bool isOn = type_ == "music" ? record.musicState : record.soundState;
    clip_->gotoAndStop(isOn ? "on" : "off");
}

} // namespace game
