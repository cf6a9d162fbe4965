/*
 * Answers a button with sounds and an arrow animation, and turns the hero if he touches the zone.
 * The sensor body arrives separately through initBodys, which has to run before a press can test
 * it.
 */
#include "game/general/mechanism/TurnAround.h"

#include "game/general/Zorvo.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "game/utils/zRigixUtilities.h"

namespace game {
namespace {

constexpr rt::Vec zoneLift{0, -0.3};

} // namespace

TurnAround::TurnAround(GameLevel& level, const rt::ClipPtr& picture, const rt::ClipPtr& button)
    : level_(level), anim_(picture->clip("anim")) {
    anim_->gotoAndStop("static");
    button->on(rt::Mouse::down).connect(scope(), [this, buttonName = button->name] { press(buttonName); });
}

void TurnAround::initBodys(Body sensor) {
    sensor_ = std::move(sensor);
    // The shift is added to the present position, so a second call with the same body would lift
    // it again.
    sensor_->place(sensor_->position() + zoneLift, 0);
}

void TurnAround::press(const std::string& buttonName) {
    rt::trace("************Нажали на кнопку вращения {}", buttonName);
    Sounds::playSound("SndTurnAround", 0.6);
    Sounds::playSound("SndButton");
    Zorvo& zorvo = *level_.zorvo;
    // The direction is read before the hero turns: 1 plays "toLeft", anything else "toRight". This
    // happens even when he is outside the zone.
    anim_->gotoAndPlay(zorvo.direction == 1 ? "toLeft" : "toRight");
    const bool isInZone = zRigixUtilities::checkHitTwoBodies(sensor_, zorvo.body);
    // A hero in the middle of a turn or a change is left alone.
    if (isInZone && !zorvo.isTurning && !zorvo.isChanging) zorvo.turnAround();
}

} // namespace game
