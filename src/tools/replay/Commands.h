#pragma once

#include "tools/replay/Camera.h"
#include "tools/replay/ReplayPlayer.h"

namespace tools {

/// What to show of a single run.
struct Viewing {
    Camera::Options camera{};
    /// Frames and PNG files. A frame that the run does not reach is shot at its end.
    std::vector<std::pair<int, std::string>> shots{};
    std::string sheetFile{};
    int sheetInterval = 80;
    /// 0 for no log.
    int logInterval = 0;
};

/// The four things that `zorvo-replay` does. Each prints its findings, and gives the result for the last line.
ReplayResult watch(const Replay& replay, const ReplaySetup& setup, Viewing viewing);
/// Gives the first run that was not perfect, or else the last.
ReplayResult tryJitter(const Replay& replay, const ReplaySetup& setup, int jitter, int count);
/// Prints how far each action may be moved alone, within `reach` frames, and gives the run as it stands.
ReplayResult showWindows(const Replay& replay, const ReplaySetup& setup, int reach);
/// Gives the win with the fewest lines, or else the last run.
ReplayResult search(const Replay& opening, const ReplaySetup& setup, const std::vector<std::string>& moreActions,
                    int count);

} // namespace tools
