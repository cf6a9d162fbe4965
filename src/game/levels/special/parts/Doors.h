#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// The frames of a lamp that a script works by itself.
constexpr int lampDark = 1;
constexpr int lampLit = 2;

/// Each press on the button toggles the doors of those names, and plays the lamps.
void addWallButton(BasicSpecialLevel& script, const rt::ClipPtr& button, GameLevel::Names doors,
                   GameLevel::Names lamps = {});

/// Plays the start tube's "mouthTube" shut, and makes the body across it solid.
void closeTubeMouth(BasicSpecialLevel& script, std::string_view doorBody);

} // namespace game
