#include "desktop/files/AssetsFolder.h"

#include "runtime/core/Error.h"

namespace desktop {

std::filesystem::path assetsFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The build puts a link to the source tree's assets beside the programs.
    for (const auto& folder : {programFolder / "assets", programFolder / "../share/glimp-zorvo-space"}) {
        if (std::filesystem::is_directory(folder / "art")) return std::filesystem::canonical(folder);
    }
    throw rt::Error("the game's assets were not found near " + programFolder.string());
}

} // namespace desktop
