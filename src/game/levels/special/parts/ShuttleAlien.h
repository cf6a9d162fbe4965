#pragma once

#include "game/general/QX_Mechanism/QX_AlienAngry.h"
#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// An alien's patrol: each leg takes `time`, after a wait of `delay`.
struct Shuttle {
    /// The name of the body that marks the far end.
    std::string_view farEnd;
    rt::Duration time;
    rt::Duration delay;
    QX_AlienAngry::Axis kind = QX_AlienAngry::Axis::horizontal;
};

/// Sends the angry alien of that name to and fro on its wings. A follower of the same name takes its body along.
QX_AlienAngry& addShuttleAlien(BasicSpecialLevel& script, std::string_view name, const Shuttle& shuttle);

} // namespace game
