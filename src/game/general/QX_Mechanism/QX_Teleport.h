#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"

namespace game {

/// A pad with a sensing zone above it. The level pairs the teleports and swaps what they hold.
class QX_Teleport : public Device {
public:
    QX_Teleport(GameLevel& level, const rt::DisplayObject& marker);

    Body sensorBody;

    /// The dynamic body that touches the zone, if any.
    Body getBodyInPortal() const;
    /// Tells whether that body stands in the middle; if not, stops it or nudges it that way.
    bool centreBody();
    /// Plays the animation, near whose end the level swaps the bodies. Without one it swaps in the next frame.
    void teleport();

private:
    void removeListeners() override { watcher_.end(); }

    rt::Scope watcher_;
};

} // namespace game
