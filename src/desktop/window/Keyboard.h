#pragma once

#include "runtime/display/Events.h"

#include <SDL.h>

#include <string_view>

namespace desktop {

rt::Modifiers modifiersOf(Uint16 sdlModifiers);

/// The game's event for a key. `typed` is the UTF-8 text that the key typed; with Ctrl held there is none.
rt::KeyEvent keyEventOf(const SDL_Keysym& key, std::string_view typed);

} // namespace desktop
