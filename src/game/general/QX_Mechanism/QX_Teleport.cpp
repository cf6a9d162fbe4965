/*
 * Builds a solid pad and a sensor above it from one marker, and finds, centres and swaps the body
 * that stands there. `centreBody` does one small step per call, so it has to be called again until
 * it returns true. `teleport` only waits for the right frame of the animation and leaves the swap
 * to the level.
 */
#include "game/general/QX_Mechanism/QX_Teleport.h"

#include "game/levels/GameLevel.h"
#include "game/utils/zRigixUtilities.h"
#include "runtime/Engine.h"

#include <cmath>

namespace game {
namespace {

constexpr rt::Point padOffset{0, 25};
constexpr rt::Point zoneOffset{0, 15};
constexpr double centreTolerance = toMetres(2.5);
constexpr double nudge = toMetres(1);
/// A body that comes in faster than this is stopped before it is nudged.
constexpr double rushingSpeed = 0.4;
constexpr int framesAfterSwap = 5;

} // namespace

QX_Teleport::QX_Teleport(GameLevel& level, const rt::DisplayObject& marker) : Device(level) {
    using zRigixUtilities::createStandardBodyFromObject;
    name = marker.name;
    createStandardBodyFromObject(
        *level.m_world,
        {.position = marker.position() + padOffset, .width = 100, .height = 20, .bodyType = tags::teleport});
    sensorBody = createStandardBodyFromObject(*level.m_world, {.position = marker.position() + zoneOffset,
                                                               .width = 80,
                                                               .height = 30,
                                                               .bodyType = tags::teleport,
                                                               .isSensor = true,
                                                               .density = 5,
                                                               .restitution = 0});
}

Body QX_Teleport::getBodyInPortal() const {
    const auto bodies = sensorBody->touchingDynamic();
    return bodies.empty() ? Body() : bodies.front();
}

// Needs a body in the zone, so ask `getBodyInPortal` first.
bool QX_Teleport::centreBody() {
    const Body body = getBodyInPortal();
    const double gap = sensorBody->position().x - body->position().x;
    if (std::abs(gap) <= centreTolerance) return true;

    // A body 10 pixels left of the centre gets 1 here and moves one pixel right per call. If
    // nothing else moves it, eight calls bring it to 2 pixels, and the ninth returns true.
    const double inwards = gap > 0 ? 1 : -1;
    if (body->linearVelocity().x * inwards > rushingSpeed) {
        rt::trace("{} stops the body that rolls in", name);
    } else {
        body->setPosition(body->position() + rt::Vec{nudge * inwards, 0});
    }
    body->quietenBody();
    return false;
}

void QX_Teleport::teleport() {
    const auto animation = level.findChild<rt::Clip>(name + "Anim");
    rt::engine().tick.connect(watcher_, [this, animation] {
        // With 40 frames the swap comes at frame 35, while the animation still covers the bodies'
        // place.
        if (animation && animation->currentFrame() < animation->totalFrames() - framesAfterSwap) return;
        watcher_.end();
        level.switchBodiesInTeleport();
    });
    if (!animation) return;
    level.addChild(animation);
    animation->gotoAndPlay(1);
}

} // namespace game
