/*
 * Keeps a door's physics body and its drawn segments in step with one flag, isClosed_.
 * finishLoading looks up the body and builds the segments once; from then on specialFunction flips
 * the flag, slides the picture and switches the body between solid and sensor.
 */
#include "game/general/QX_Mechanism/QX_ComponentDoor.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "runtime/tween/Tweens.h"

namespace game {
namespace {

/// The distance between two segments of a closed door.
constexpr double C_POSY = 18;
constexpr rt::Timing slide{.time = rt::seconds(0.3), .ease = rt::linear};
/// What a moving door gives to the bodies that touch it.
constexpr rt::Vec shove{1, 1};

} // namespace

QX_ComponentDoor::QX_ComponentDoor(GameLevel& level, rt::ClipPtr mc, std::string bodyName, int partCount, bool isClosed)
    : Device(level), mc(std::move(mc)), bodyName_(std::move(bodyName)), partCount(partCount), isClosed_(isClosed) {}

void QX_ComponentDoor::finishLoading() {
    // A body that is already set means the door is built, so a second call adds no duplicate
    // segments.
    if (getBodyFunc()) return;
    setBodyFunc();
    initAfterParsing();
}

void QX_ComponentDoor::setBodyFunc() {
    body = level.getBodyByName(bodyName_);
    if (!body) throw rt::Error("there is no body '" + bodyName_ + "'---->QX_ComponentDoor");
}

void QX_ComponentDoor::initAfterParsing() {
    body->setSensor(isOpenDoor());
    if (!mc) return rt::trace("----> Нет частей для сборки двери");
    for (int index = 0; index < partCount; ++index) {
        // The last segment has its own symbol; a door of one part consists of that symbol alone.
        const auto& segment =
            segments_.emplace_back(rt::makeClip(index + 1 < partCount ? "countPart" : "countPartLast"));
        segment->setY(segmentY(index));
        mc->addChild(segment);
    }
}

double QX_ComponentDoor::segmentY(int index) const {
    // In a closed door segment 2 stands at 2 * 18 = 36; open, all segments gather at 0.
    return isClosed_ ? index * C_POSY : 0;
}

void QX_ComponentDoor::specialFunction() {
    // Flipped first, because the sound, the segment positions and the sensor state below all read
    // the new value.
    isClosed_ = !isClosed_;
    rt::trace("была вызвна функция из QX_ComponenDoor: {}", isClosed_ ? "closeDoor" : "openDoor");
    Sounds::playSound(isClosed_ ? "SndDoorLeft" : "SndDoorRight", 0.6);
    int index = 0;
    for (const auto& segment : segments_) rt::tween(*segment, {.x = 0, .y = segmentY(index++)}, slide);

    if (!body) return;
    body->setSensor(isOpenDoor());
    for (const auto& other : body->touchingDynamic()) other->applyImpulse(shove, other->position());
}

} // namespace game
