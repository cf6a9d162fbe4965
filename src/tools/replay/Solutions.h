#pragma once

#include "desktop/files/AssetsFolder.h"
#include "tools/replay/Replay.h"

#include <fmt/core.h>

namespace tools {

inline std::filesystem::path testsFolder() {
    return desktop::assetsFolder().parent_path() / "tests";
}

/// The replay in the source tree that wins a level: tests/solutions/NN.replay or NN-restarted.replay.
inline std::filesystem::path solutionFile(LevelStart start) {
    return testsFolder() / "solutions" /
           fmt::format("{:02}{}.replay", start.number, start.restarted ? "-restarted" : "");
}

} // namespace tools
