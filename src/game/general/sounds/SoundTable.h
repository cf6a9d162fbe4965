#pragma once

#include <map>
#include <string>

namespace game {

/// A sound of the library.
struct LibrarySound {
    std::string symbol;
    /// How loud a piece of music is played. An effect's caller chooses for itself.
    double trackVolume = 1;
};

/// Every effect and track, by the name with which the game asks for it.
using SoundTable = std::map<std::string, LibrarySound, std::less<>>;

SoundTable makeSoundTable();

} // namespace game
