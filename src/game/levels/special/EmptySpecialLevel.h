#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// What a level runs when its own script is missing or fails to start.
class EmptySpecialLevel : public BasicSpecialLevel {
public:
    static constexpr std::string_view className = "EmptySpecialLevel";

    using BasicSpecialLevel::BasicSpecialLevel;
};

} // namespace game
