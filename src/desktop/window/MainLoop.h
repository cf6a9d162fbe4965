#pragma once

#include "desktop/window/Window.h"
#include "runtime/Engine.h"

namespace desktop {

/// Passes the player's input to the engine, steps it at its frame rate and shows its stage, until the window is
/// closed or the program is sent SIGINT or SIGTERM. Throws rt::Error when the art turns out to be broken.
void runMainLoop(rt::Engine& engine, Window& window);

} // namespace desktop
