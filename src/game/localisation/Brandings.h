#pragma once

#include "game/localisation/Brand.h"

namespace game {

/// The table of the sponsor's portals, which are those of the running game's settings.
class Brandings {
public:
    /// A brand whose domain or site id is taken already is traced, and the first keeps it.
    static void initialize();
    static void release();

    static bool hasDomain(std::string_view domain) { return getBrandByDomain(domain) != nullptr; }
    /// Null when no brand has exactly that domain.
    static const Brand* getBrandByDomain(std::string_view domain);
};

} // namespace game
