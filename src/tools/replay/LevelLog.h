#pragma once

#include "runtime/core/Scope.h"
#include "tools/replay/ReplayPlayer.h"

namespace tools {

/// Prints where the hero and the other moving bodies are: every so many frames, at each line of input, with what a
/// press has hit, and whenever a star is collected or the hero dies. Make it after the player.
class LevelLog {
public:
    LevelLog(const ReplayPlayer& player, int interval);

    void observe(int frame, std::span<const ReplayLine> begun);

private:
    const ReplayPlayer& player_;
    int interval_;
    std::string pressed_;
    std::string lastMilestones_;
    rt::Scope scope_;
};

} // namespace tools
