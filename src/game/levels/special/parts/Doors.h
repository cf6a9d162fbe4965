#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// The frames of a lamp that a script works by itself.
constexpr int lampDark = 1;
constexpr int lampLit = 2;

/// Plays the start tube's "mouthTube" shut, and makes the body across it solid.
void closeTubeMouth(BasicSpecialLevel& script, std::string_view doorBody);

} // namespace game
