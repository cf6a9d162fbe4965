#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"

namespace game {

/// Drives a row of rollers by the motors of their joints. Each roller is the body BASE_Body, on one revolute joint.
class QX_Conveyor : public Device {
public:
    /// `speed` is in radians a second.
    QX_Conveyor(GameLevel& level, std::vector<std::string> arrObject, double speed);

    /// Whether the rollers start running. A script sets it in its `init`.
    bool statusMotor = true;

    void finishLoading() override { initAfterInit(); }
    /// Does nothing before the level has started.
    void playConveyor(bool on);

private:
    void initAfterInit();
    void setMotors(bool on);
    void keepAnglesSmall();
    void removeListeners() override;

    std::vector<std::string> arrObject;
    double speed_;
    std::vector<Body> arrBody;
    std::vector<Joint> arrJoint;
};

} // namespace game
