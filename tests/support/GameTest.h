#pragma once

#include "game/Game.h"
#include "support/EngineTest.h"

#include <optional>

namespace game {
class BasicSpecialLevel;
}

namespace tests {

using ScriptInit = std::function<void(game::BasicSpecialLevel&)>;

/// The settings that the game comes with.
const game::Settings& defaultSettings();

/// A test with the real game on a fresh record. It begins at the main menu's entrance, with no frame stepped.
class GameTest : public EngineTest {
protected:
    explicit GameTest(rt::Environment environment = {});

    /// Starts the game anew at its first intro, with `settings` and what is in the storage. To script the sponsor's
    /// services, call `game.reset()`, set their script, and then this.
    void launch();
    /// The same, and on to the main menu's entrance.
    void relaunch();

    /// Goes straight into one of the game's levels.
    game::GameLevel& startLevel(int number, bool restarted = false);
    /// Plays the XML of one unnamed `<clip>` as the layout of that level. Its script does only what `init` sets up.
    game::GameLevel& startLayout(const std::string& xml, int number = 1, const ScriptInit& init = {});
    game::Main& shell() const { return *game::Main::_this; }
    game::GameLevel& level() const { return *shell().level; }

    /// The topmost visible object on the stage with that path of names, such as "buttonsMc/menuBtn"; each name may
    /// lie at any depth below the one before. Null when there is none.
    rt::DisplayObjectPtr find(std::string_view path) const;
    /// The clip with that path, and the text of the field with that path. These throw when there is none.
    rt::ClipPtr findClip(std::string_view path) const;
    std::string textOf(std::string_view path) const;
    /// Moves the pointer to a spot where that object takes it; the test fails when there is none.
    void hover(std::string_view path);
    void hover(const rt::DisplayObject& object);
    using EngineTest::click;
    void click(std::string_view path);
    void click(const rt::DisplayObject& object);

    /// `keyCode` is one of `rt::keys`, a capital letter or a digit.
    void pressKey(int keyCode, rt::Modifiers modifiers = {});
    /// Types ASCII text.
    void type(std::string_view text);

    /// Steps until the condition holds, and tells whether it did in time.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2400);
    /// How often the library sound of that name was started.
    int timesPlayed(std::string_view sound) const;
    /// Empties the trace log, and gives the rest of each line that began with `start`.
    std::vector<std::string> takeTraced(std::string_view start);

    game::Settings settings = defaultSettings();
    std::optional<game::Game> game;
};

} // namespace tests
