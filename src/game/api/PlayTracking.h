#pragma once

#include "runtime/core/Trace.h"

namespace game {

/// An offline stand-in for the play-tracking client: a ping only writes its tag to the trace log.
struct PlayTracking {
    static void ping(std::string_view tag) { rt::trace("PlayTracking.ping {}", tag); }
};

} // namespace game
