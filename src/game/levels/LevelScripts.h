#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// The level scripts, by class name. A level's is "Special" and the name of its layout.
class LevelScripts {
public:
    using Factory = std::function<std::unique_ptr<BasicSpecialLevel>(GameLevel&)>;

    /// Replaces any script of that name.
    static void add(std::string_view className, Factory factory);
    /// Makes the script and starts it. Throws when there is none of that name, or when it fails.
    static std::unique_ptr<BasicSpecialLevel> create(std::string_view className, GameLevel& level);
};

/// Defining one makes the script known: `const RegisterScript<SpecialLevelSpace_Ant> ant("SpecialLevelSpace_Ant");`
template <class Script>
struct RegisterScript {
    explicit RegisterScript(std::string_view className) {
        LevelScripts::add(className, [](GameLevel& level) { return std::make_unique<Script>(level); });
    }
};

} // namespace game
