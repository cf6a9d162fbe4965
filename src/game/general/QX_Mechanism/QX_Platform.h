#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

/// A platform that the player drags. Its bodies are placed, not pushed, so nothing on it is carried by friction:
/// a script carries the hero by `shift`.
class QX_Platform : public Device {
public:
    QX_Platform(GameLevel& level, rt::ClipPtr mc, std::string bodyName, std::string sensorName);

    const rt::ClipPtr mc;
    Body body;
    Body sensor;
    /// Where the picture may be dragged; a script narrows it to a track in its `init`.
    rt::Rect path;
    bool isDrag = false;
    /// How far the sensor moved along x in the last frame, in metres.
    double shift = 0;

    void finishLoading() override;

private:
    bool getBody() const { return body && sensor; }
    void setBody();
    void update();
    void grab();
    void release();
    void removeListeners() override { release(); }

    std::string bodyName_;
    std::string sensorName_;
};

} // namespace game
