#pragma once

#include "game/Game.h"
#include "runtime/Engine.h"
#include "tools/headless/HeadlessHost.h"
#include "tools/replay/Replay.h"

#include <functional>
#include <span>

namespace tools {

/// What the game of a replay runs on. It must outlive the player.
struct ReplaySetup {
    rt::ArtLibrary& library;
    const game::Settings& settings;
    std::uint64_t seed = 1;
    std::string systemLanguage = "en";
    /// Without them the game starts on a fresh record, and its trace goes nowhere.
    rt::Storage* storage = nullptr;
    rt::TraceLog* traceLog = nullptr;
};

struct ReplayResult {
    game::Status status{};
    int frame = 0;
    int errorCount = 0;
    /// The first few different reasons, each with its frame.
    std::vector<std::string> errors{};

    /// The level was won with all its stars and without an error.
    bool isPerfect() const;
    /// One line of JSON.
    std::string summary() const;
};

/// Runs the real game without a window and plays one replay in it. It owns an engine, so only one exists at a time.
class ReplayPlayer final : private rt::TraceLog {
public:
    /// Called for every frame from 0 on, after its input, with the lines that began in it.
    using Observer = std::function<void(int frame, std::span<const ReplayLine> begun)>;

    /// Starts the game, in the replay's level if it names one.
    ReplayPlayer(Replay replay, const ReplaySetup& setup);

    /// Plays to the replay's end, or to `lastFrame` if that comes first. Call it once.
    ReplayResult play(const Observer& observe = {}, std::optional<int> lastFrame = {});

    game::Status status() const { return game_->status(); }

private:
    void write(std::string_view line) override;
    void noteErrors();
    bool isOver(int frame) const;

    Replay replay_;
    rt::TraceLog* traceLog_;
    ReplayResult result_;
    std::vector<std::string> knownReasons_;
    HeadlessHost host_;
    rt::Engine engine_;
    std::optional<game::Game> game_;
};

/// The level that is being played now, if its world and hero exist.
game::GameLevel* runningLevel();

} // namespace tools
