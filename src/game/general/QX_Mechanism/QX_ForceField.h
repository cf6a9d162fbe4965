#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

/// A field that the player switches on and off. While it is on, it pins every free dynamic body that touches it.
class QX_ForceField : public Device {
public:
    QX_ForceField(GameLevel& level, rt::ClipPtr clip);

    bool isActive() const { return isActive_; }

private:
    struct Pin {
        Body body;
        Joint atField;
        Joint atBody;
    };

    void toggle();
    void update();
    void pin(const Body& body);
    void releaseAll();
    void removeListeners() override { traceStopped("QX_ForceField"); }

    rt::ClipPtr mc;
    Body forceBody;
    bool isActive_ = false;
    std::vector<Pin> pins_;
};

} // namespace game
