#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

/// The kind alien, which rolls along at a steady pace whenever its body is dynamic.
class QX_Alien : public Device {
public:
    QX_Alien(GameLevel& level, rt::ClipPtr clip);

    const rt::ClipPtr mc;
    Body body;
    /// 1 is to the right, -1 to the left.
    int direction = 1;

    /// Turns it round.
    void setRotateDirection();
    void setRotationMc() { mc->setScaleX(direction); }
    /// The level calls it after every step.
    void spin();
};

} // namespace game
