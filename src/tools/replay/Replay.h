#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Events.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tools {

constexpr int levelCount = 25;

enum class Action { click, press, move, release, key, end };

/// One thing that the player does, after `frame` frames have been stepped.
struct ReplayLine {
    int frame = 0;
    Action action = Action::end;
    rt::Point position{};
    /// How many frames a move takes; 0 is at once.
    int glideFrames = 0;
    rt::KeyEvent key{};
    /// The action as it is written in a file, such as "click 596 250".
    std::string text{};
};

struct LevelStart {
    int number = 1;
    bool restarted = false;

    bool operator==(const LevelStart&) const = default;
};

/// A player's input, frame by frame (see docs/levels.md). The frames of its lines never decrease.
struct Replay {
    /// Without one, the game is played from its launch.
    std::optional<LevelStart> level{};
    std::vector<ReplayLine> lines{};
};

/// These two throw rt::Error, naming the file and the line, on anything that they cannot read.
Replay parseReplay(std::istream& text, const std::string& fileName);
Replay loadReplay(const std::filesystem::path& file);

/// Reads an action such as "key space". Throws rt::Error.
ReplayLine parseAction(int frame, const std::string& text);

/// The replay as the text of a file.
std::string toText(const Replay& replay);

/// The replay as human hands would play it: each line up to `frames` early or late, in the same order.
Replay jittered(Replay replay, int frames, std::uint64_t seed);

} // namespace tools
