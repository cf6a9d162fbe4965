#include "tools/replay/ActionWindows.h"

#include <algorithm>

namespace tools {
namespace {

/// The replay's lines from `first` to `last`, both included.
struct PlayerAction {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::vector<PlayerAction> actionsOf(const Replay& replay) {
    std::vector<PlayerAction> actions;
    const auto& lines = replay.lines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].action == Action::end) continue;
        PlayerAction action{index, index};
        if (lines[index].action == Action::press) {
            while (action.last + 1 < lines.size() && lines[action.last].action != Action::release &&
                   lines[action.last + 1].action != Action::end) {
                ++action.last;
            }
        }
        actions.push_back(action);
        index = action.last;
    }
    return actions;
}

/// The replay with that action `frames` later (earlier if negative), its lines kept in the order of their frames.
Replay withActionMoved(Replay replay, PlayerAction action, int frames) {
    auto& lines = replay.lines;
    for (std::size_t index = action.first; index <= action.last; ++index) {
        lines[index].frame = std::max(0, lines[index].frame + frames);
    }
    // An `end` stays last, and ends the run where it did.
    std::ranges::stable_sort(lines, {},
                             [](const ReplayLine& line) { return std::pair(line.action == Action::end, line.frame); });
    return replay;
}

/// The furthest that the action may go in `direction` (+1 or -1), within `reach`.
int farthestWin(const Replay& replay, const ReplaySetup& setup, PlayerAction action, int direction, int reach) {
    int frames = 0;
    while (frames < reach &&
           ReplayPlayer(withActionMoved(replay, action, direction * (frames + 1)), setup).play().isPerfect()) {
        ++frames;
    }
    return direction * frames;
}

} // namespace

std::vector<ActionWindow> measureWindows(const Replay& replay, const ReplaySetup& setup, int reach) {
    std::vector<ActionWindow> windows;
    for (const PlayerAction action : actionsOf(replay)) {
        windows.push_back({replay.lines[action.first], farthestWin(replay, setup, action, -1, reach),
                           farthestWin(replay, setup, action, +1, reach)});
    }
    return windows;
}

} // namespace tools
