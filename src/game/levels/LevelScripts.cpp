/*
 * Keeps the factories of the level scripts by name and makes scripts from them. `add` and `create`
 * both build the key with `fullName`, so "SpecialLevelSpace_Ant" is stored and sought as
 * "levels.special.SpecialLevelSpace_Ant".
 */
#include "game/levels/LevelScripts.h"

namespace game {
namespace {

/// Made on first use, because scripts register before `main`.
std::map<std::string, LevelScripts::Factory>& factories() {
    static std::map<std::string, LevelScripts::Factory> factories;
    return factories;
}

std::string fullName(std::string_view className) {
    return fmt::format("levels.special.{}", className);
}

} // namespace

void LevelScripts::add(std::string_view className, Factory factory) {
    factories()[fullName(className)] = std::move(factory);
}

std::unique_ptr<BasicSpecialLevel> LevelScripts::create(std::string_view className, GameLevel& level) {
    const auto found = factories().find(fullName(className));
    if (found == factories().end()) throw rt::Error("there is no script " + fullName(className));
    auto script = found->second(level);
    // The caller has not stored the script yet, so `specialLevel` is still null in the level while
    // `start` runs.
    script->start();
    return script;
}

} // namespace game
