#pragma once

#include "support/GameTest.h"
#include "tools/replay/ReplayPlayer.h"
#include "tools/replay/Solutions.h"

// For tests that play replays. A player brings its own engine, so they cannot be `EngineTest`s.

namespace tests {

/// The game's own art and settings, on a fresh record.
inline const tools::ReplaySetup& replaySetup() {
    static const tools::ReplaySetup setup{sharedLibrary(), defaultSettings()};
    return setup;
}

inline tools::ReplayResult play(tools::Replay replay, const tools::ReplayPlayer::Observer& observe = {}) {
    return tools::ReplayPlayer(std::move(replay), replaySetup()).play(observe);
}

inline tools::Replay solution(tools::LevelStart start) {
    return tools::loadReplay(tools::solutionFile(start));
}

} // namespace tests
