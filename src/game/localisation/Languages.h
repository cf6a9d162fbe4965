#pragma once

#include "game/localisation/Language.h"

#include <string_view>

namespace game {

/// The table of languages. Its records stay where they are until it is released.
class Languages {
public:
    /// Builds the table, with the portals that the settings name. Only the first call does anything.
    static void initialize();
    static void release();

    /// The language of that code or alias, or null. Case matters.
    static const Language* getLanguage(std::string_view key);
};

} // namespace game
