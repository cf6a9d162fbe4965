#pragma once

#include "tools/replay/ReplayPlayer.h"

namespace tools {

/// How far one action may be moved alone, with everything else where it was, and the level still be won with all its
/// stars: from `earliest` frames (at most 0) to `latest` (at least 0). An action is a click, a key, a move, or a drag
/// from its press to its release; `line` is its first line.
struct ActionWindow {
    ReplayLine line;
    int earliest = 0;
    int latest = 0;
};

/// Moves each action in turn, a frame at a time, up to `reach` frames either way, until it no longer wins.
std::vector<ActionWindow> measureWindows(const Replay& replay, const ReplaySetup& setup, int reach);

} // namespace tools
