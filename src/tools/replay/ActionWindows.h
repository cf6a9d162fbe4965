#pragma once

#include "tools/replay/ReplayPlayer.h"

namespace tools {

/// One thing that the player does: a click, a key, a move, or a drag from its press to its release. It is the
/// replay's lines from `first` to `last`, both included.
struct PlayerAction {
    std::size_t first = 0;
    std::size_t last = 0;
};

/// How far one action may be moved alone, with everything else where it was, and the level still be won with all its
/// stars: from `earliest` frames (at most 0) to `latest` (at least 0).
struct ActionWindow {
    ReplayLine line;
    int earliest = 0;
    int latest = 0;
};

std::vector<PlayerAction> actionsOf(const Replay& replay);

/// The replay with that action `frames` later (earlier if negative), and the order of the lines kept by their frames.
Replay withActionMoved(Replay replay, PlayerAction action, int frames);

/// Moves each action in turn, a frame at a time, up to `reach` frames either way, until it no longer wins.
std::vector<ActionWindow> measureWindows(const Replay& replay, const ReplaySetup& setup, int reach);

} // namespace tools
