#pragma once

#include <filesystem>

namespace desktop {

/// The game's assets, found from the running program: those of the source tree that it was built in, or those
/// installed with it. Throws rt::Error when there are none.
std::filesystem::path assetsFolder();

} // namespace desktop
