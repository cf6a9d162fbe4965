#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"
#include "runtime/tween/Tweens.h"

namespace game {

/// The alien that eats the hero. A script may give it wings and send it to and fro, or onto him.
class QX_AlienAngry : public Device {
public:
    enum class Axis { horizontal, vertical };

    /// An endless flight between where the alien is and the coordinate `finish`, with a wait before each leg.
    struct Flight {
        double finish = 0;
        rt::Duration time = rt::frames(120);
        rt::Duration delay = rt::frames(40);
        Axis kind = Axis::horizontal;
    };

    QX_AlienAngry(GameLevel& level, rt::ClipPtr clip);

    const rt::ClipPtr alienMc;
    Body alienBody;
    bool isShuttle = false;
    /// A shuttle flight has been started.
    bool isFollower = false;
    bool isTouchedZorvo = false;

    void setShuttle(bool flag);
    /// Flies the clip alone: the script makes the body follow it. Later calls keep the first one's flight.
    void moveShuttle(const Flight& flight);
    void stopMoveShuttle();

    /// The hero, already killed, has touched it.
    void touchZorvo();
    /// Flies to `target` and eats the hero there; `stopLoop` then fades the alarm out.
    void onGetZorvo(double seconds, rt::Point target, bool stopLoop = false);

private:
    void flyLeg(double from, double to);
    void showWings();
    void leaveBody();
    void eat();
    void removeListeners() override;

    Flight flight_;
    double start_ = 0;
};

} // namespace game
