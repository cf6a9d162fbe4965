#pragma once

#include <string>
#include <vector>

namespace game {

/// The level table.
class LevelsParameters {
public:
    /// The symbol of each level's layout, by level number; there is no level 0. Empty until `init`.
    static inline std::vector<std::string> levelsArr;

    static void init();
};

} // namespace game
