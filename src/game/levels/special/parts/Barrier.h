#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// A hazard that can be switched: a body that kills while it carries `tag`, and the picture that shows it.
/// The body changes at once; the picture fades.
struct Barrier {
    Body body;
    rt::DisplayObjectPtr picture;
    std::string_view tag = tags::electroKill;

    void arm(rt::Duration fade = BasicSpecialLevel::defaultFade) const;
    void disarm(rt::Duration fade = BasicSpecialLevel::defaultFade) const;
    /// Harmless and unseen from this moment, as at a level's start.
    void switchOff() const;
};

/// How loud a barrier goes off, and how slowly.
struct Disarming {
    double volume = 1;
    rt::Duration fade{};
};

/// Disarms an electric barrier with the sound of its battery.
void disarmBarrier(const Body& body, const rt::DisplayObjectPtr& picture, const Disarming& how);

/// How a barrier blinks.
struct Blinking {
    /// Whether the cycle starts with the barrier's time on, or with its time off.
    bool startsOn = true;
    /// Played whenever it comes on, if given.
    std::string_view sound{};
    double volume = 1;
};

/// For ever: on for 60 frames, a fade out of 20, off for 80, a fade in of 20. It kills from halfway through the fade
/// in until the fade out starts.
void blinkBarrier(BasicSpecialLevel& script, const Barrier& barrier, Blinking how = {});

} // namespace game
