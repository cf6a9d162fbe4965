/*
 * Runs a crane whose switched-on magnet draws a box up and carries it along. Presses change the
 * state at once: the buttons slide the crane between its stops and the lever switches the magnet.
 * The rest happens in `update`, which does nothing while the lever is off; otherwise it compares
 * the clips' positions in each frame and goes from `pull`, where a tween moves the picture, to
 * `hold`, which pins picture and body to the crane. Switching off undoes either stage.
 */
#include "game/levels/special/parts/MagnetCrane.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/special/parts/Props.h"
#include "runtime/Engine.h"
#include "runtime/core/Trace.h"
#include "runtime/tween/Tweens.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr std::array stopX{286.35, 370.35, 466.35};
constexpr rt::Duration moveTime = rt::seconds(0.5);

/// The magnet reaches a box that is above `reachY` and less than `reachX` to either side.
constexpr double reachY = 300;
constexpr double reachX = 40;
constexpr double holdingDistance = 10;
constexpr double downstairsY = 350;
/// How fast the box is pulled, in pixels a second.
constexpr double rotSpeed = 200;

/// Halfway between two, it is the one nearer to 0.
double nearestRightAngle(double degrees) {
    constexpr double rightAngle = 90;
    return std::copysign(std::ceil(std::abs(degrees) / rightAngle - 0.5) * rightAngle, degrees);
}

} // namespace

MagnetCrane::MagnetCrane(BasicSpecialLevel& owner)
    : script(owner), fullMagnetoMc(script.clip("fullMagnetoMc")), lever(fullMagnetoMc->clip("leverMagnetoMc")),
      magnet(fullMagnetoMc->clip("magnetoMc")), indicator(fullMagnetoMc->clip("indicatorMc")),
      boxMc(script.clip("boxMc")), boxBody(script.body("boxBody")), magnetBody(script.body("detectorBodyMagnet")) {}

void MagnetCrane::init() {
    lever->gotoAndStop(1);
    makeInviting(script, lever, LightObject::Type::leverDouble);
    magnet->gotoAndStop("readyOn");
    indicator->setAlpha(0);

    script.addObjectFollower(fullMagnetoMc, magnetBody, false, "magnetBody");
    script.addObjectFollower(boxMc, boxBody, true, "boxBody", false);

    script.onPress(script.clip("leftRightBtn1"), [this] { move(-1, 0.5); });
    script.onPress(script.clip("leftRightBtn2"), [this] { move(1, 0.4); });
    script.onPress(lever, [this] { toggle(); });
}

void MagnetCrane::update() {
    if (!flagLever) return;

    // Between `reachY` and `downstairsY` nothing is started or stopped, so a pull is neither begun
    // nor cut short there.
    if (boxMc->y() < reachY) {
        const bool isUnderCrane = std::abs(boxMc->x() - fullMagnetoMc->x()) < reachX;
        const bool isTeleporting = script.level->teleportingBody1 || script.level->teleportingBody2;
        if (!boxIsMagneted && isUnderCrane && !isTeleporting) pull();
        // A held box sits at the crane's own height, so this is true again in the next frame, and
        // that is how the box travels with a moving crane.
        if (std::abs(boxMc->y() - fullMagnetoMc->y()) < holdingDistance) hold();
    }

    // `switchObject` makes this happen once for each descent; it is cleared when the box is above
    // the line again.
    if (boxMc->y() > downstairsY && !switchObject) {
        stopPull();
        switchObject = true;
    }
    if (boxMc->y() < downstairsY) switchObject = false;
}

void MagnetCrane::move(int stops, double volume) {
    const int stop = posMagneto + stops;
    if (stop < 1 || stop > std::ssize(stopX)) {
        rt::trace("идти некуда");
        return;
    }
    // Set before the slide ends, so a second press counts from the stop the crane is heading for.
    posMagneto = stop;
    rt::tween(*fullMagnetoMc, {.x = stopX.at(static_cast<std::size_t>(stop - 1))},
              {.time = moveTime, .ease = rt::linear});
    Sounds::playSound("SndCrane", volume);
}

void MagnetCrane::toggle() {
    if (flagLever) {
        switchOff();
    } else {
        switchOn();
    }
}

void MagnetCrane::switchOn() {
    flagLever = true;
    Sounds::playSound("SndMagnetOff", 0.8);
    lever->gotoAndPlay("on");
    magnet->gotoAndPlay("readyOn");
    indicator->setAlpha(1);
}

void MagnetCrane::switchOff() {
    flagLever = false;
    stopPull();
    boxIsMagneted = false;
    // Only a box that was held is static; made dynamic, it can fall again.
    if (boxBody->isStatic()) boxBody->setDynamic();
    lever->gotoAndPlay("off");
    magnet->gotoAndPlay("readyOff");
    indicator->setAlpha(0);
}

void MagnetCrane::pull() {
    const double rotDistance = std::abs(boxMc->y() - fullMagnetoMc->y());
    // The time depends on the height alone: 100 pixels take 0.5 s. `update` calls this in each
    // frame until the box is held, so the time is worked out anew from the distance left.
    const rt::Duration rotTime = rt::seconds(rotDistance / rotSpeed);
    rt::tween(*boxMc,
              {.x = fullMagnetoMc->x(), .y = fullMagnetoMc->y(), .rotation = nearestRightAngle(boxMc->rotation())},
              {.time = rotTime, .ease = rt::linear});
    script.startUpdateObjectFollower("boxBody");
    // Left alone, the body would gather falling speed until it sinks as fast as the picture rises.
    boxBody->quietenBody();
}

void MagnetCrane::hold() {
    // The follower must not go on steering a body that is placed by hand below.
    script.stopUpdateObjectFollower("boxBody");
    boxBody->setStatic();
    boxMc->setPosition(fullMagnetoMc->position());
    boxIsMagneted = true;
    boxBody->setPosition(magnetBody->position());
}

void MagnetCrane::stopPull() {
    script.stopUpdateObjectFollower("boxBody");
    rt::engine().tweens().remove(*boxMc);
}

} // namespace game
