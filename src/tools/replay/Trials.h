#pragma once

#include "tools/replay/ReplayPlayer.h"

namespace tools {

/// One of many plays of a level. Its input and its seed play it again.
struct Trial {
    Replay replay;
    std::uint64_t seed;
    ReplayResult result;
};

/// The action that presses the level's gravity button where it stands at the start, if the replay's level has one.
std::optional<std::string> gravityClick(const Replay& replay, const ReplaySetup& setup);

/// Plays the replay with each line up to `jitter` frames off, once for each of `count` seeds from the setup's on.
std::vector<Trial> playJittered(const Replay& replay, ReplaySetup setup, int jitter, int count);

/// Plays `opening` `count` times, each time going on at random until its `end` or for a minute. Every other trial
/// only mashes the gravity button; the rest also use Space and `moreActions`. Throws rt::Error without a level.
std::vector<Trial> playAtRandom(const Replay& opening, const ReplaySetup& setup,
                                const std::vector<std::string>& moreActions, int count);

} // namespace tools
