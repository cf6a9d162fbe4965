#pragma once

#include "game/general/interfaces/auxiliary/QualityButton.h"
#include "game/general/interfaces/auxiliary/SoundButton.h"
#include "runtime/display/Clip.h"

namespace game {

class Zorvo;

/// The bar under a running level: level number, speed, star slots, settings and the ways out. It also counts the
/// level's score down, unseen, from the moment it is made until the level stops. Its coordinates are the stage's.
class PanelMenu : public rt::Container {
public:
    /// The stars collected in the running level. Every new panel resets it, and each star raises it.
    static inline int starScore = 0;

    PanelMenu(const std::shared_ptr<Zorvo>& zorvo, int levelNumber);

    int score;
    /// The layer for the stars' bursts and trails, above the panel's own art.
    const rt::ContainerPtr starSprite = std::make_shared<rt::Container>();

    int getStarScore() const { return starScore; }
    /// Lights slot 1, 2 or 3; any other number lights none.
    void showStarInPanelAnim(int number);
    /// Draws the player's eye to the restart button.
    void changeRestartButtonToJump();
    /// Stops the countdown.
    void removeListeners();

private:
    void attachButtons();
    void countDown();

    rt::ClipPtr panelMc_;
    std::optional<QualityButton> qualityButton_;
    std::optional<SoundButton> musicButton_;
    /// Frames since the last point was taken off.
    int d = 0;
    rt::Scope listeners_;
};

} // namespace game
