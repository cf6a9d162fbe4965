#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// What the player sees when a level has ended: its result, the game-over panel, or the game's final screen.
/// Call `init` and then `show`, once. It puts itself on the shell, and leaves when the level is torn down.
class PanelLevelComplete : public rt::Container {
public:
    enum class Type { standard, gameOver, last };

    struct Init {
        Type typePanel = Type::standard;
        int score = 0;
        int stars = 0;
    };

    PanelLevelComplete();

    void init(const Init& record);
    void show();

    /// The level's score with the bonus for newly won stars.
    int score = 0;
    int stars = 0;

private:
    void showLevelPanel();
    void celebrate();
    void fadeScoreIn();
    void attachStandardButtons();
    void attachGameOverButtons();
    void pauseForAdvert();
    void enableStandardButtons(bool enabled);

    void showFinalScreen();
    void startFinalTexts();
    void attachFinalButtons();

    void leave();

    Type type_ = Type::standard;
    rt::ClipPtr panelMc_;
    rt::Scope scoreWatch_;
    /// Owns everything that must not happen once the panel has left.
    rt::Scope listeners_;
};

} // namespace game
