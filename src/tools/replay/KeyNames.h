#pragma once

#include "runtime/display/Events.h"

#include <string_view>

namespace tools {

/// Reads a key of a replay: a character or a name, after any of "ctrl+", "alt+" and "shift+". Throws rt::Error.
rt::KeyEvent parseKey(std::string_view name);

} // namespace tools
