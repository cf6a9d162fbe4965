#pragma once

#include "game/Main.h"
#include "game/Settings.h"
#include "game/levels/Outcome.h"

namespace game {

/// Where the player is. Outside a level, `level` and `stars` are 0 and the outcome is `running`.
struct Status {
    Screen screen = Screen::intro;
    int level = 0;
    Outcome outcome = Outcome::running;
    /// The stars collected in this play of the level.
    int stars = 0;
};

/// "intro", "menu", "map", "gallery" or "level".
std::string_view toString(Screen screen);
/// "running", "complete" or "dead".
std::string_view toString(Outcome outcome);

/// The whole game, on the current engine: making it runs the preloader, and destroying it leaves nothing behind, so
/// that another can follow. One exists at a time. Destroy it between frames, and before the engine.
class Game {
public:
    explicit Game(const Settings& settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// For replays and tests: straight to the main menu's entrance, without the intros and the story.
    void skipIntros();
    /// For replays and tests: straight into that level from any screen, with it and the levels before it open.
    /// No frame is stepped. Throws rt::Error when there is no such level.
    void skipToLevel(int number, bool restarted);

    Status status() const;

private:
    void release();

    Settings settings_;
    std::shared_ptr<Main> main_;
};

/// The settings of the game that exists now. Throws rt::Error when there is none.
const Settings& settings();

} // namespace game
