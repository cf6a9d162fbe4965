#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// While `owner` lasts, a click on the button writes its name to the trace log and runs `action`.
void onButtonClick(const rt::ClipPtr& button, const rt::Scope& owner, std::function<void()> action);
/// The same, as soon as the mouse button goes down.
void onButtonPress(const rt::ClipPtr& button, const rt::Scope& owner, std::function<void()> action);

/// Makes every clip named "captionMc" that `screen` now shows, at any depth, follow the language.
void localiseCaptions(const rt::Container& screen);

/// The player's stars out of all that there are, such as "12 / 75".
std::string starCounterText();

} // namespace game
