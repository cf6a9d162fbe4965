#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The screen on which the player chooses a level. It follows the saved record, shown or not.
/// Make it once, after the saved record and the event bus.
class LevelsMap : public rt::Container {
public:
    LevelsMap();

private:
    void fillCounters();

    rt::ClipPtr buttonsMc_;
};

} // namespace game
