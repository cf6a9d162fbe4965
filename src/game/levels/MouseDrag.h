#pragma once

#include "game/auxiliary/Input.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/physics/World.h"

namespace game {

/// Lets the player drag the bodies that allow it.
class MouseDrag {
public:
    explicit MouseDrag(const rt::DisplayObject& origin) : input_(origin) {}

    /// Call it before each step.
    void update(rt::World& world);

private:
    Input input_;
    Joint m_mouseJoint;
};

} // namespace game
