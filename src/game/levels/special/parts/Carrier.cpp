/*
 * Passes the player's drag down a chain: the mouse moves the unseen handle tmpSpr, follow copies
 * its position to the platform's picture, and the platform's body and the hero go along with that.
 * Boarding, in zorvoIsCheck, sets the chain up; before it the handle has no area to press and no
 * listeners. The ride ends either in watchHero, on death or alarm, or in watchFinish, which flies
 * the platform to the exit and then cuts the joints. Flags let boarding, stopping and finishing
 * happen once each.
 */
#include "game/levels/special/parts/Carrier.h"

#include "game/general/QX_Mechanism/QX_AlienAngry.h"
#include "game/general/Zorvo.h"
#include "game/general/sounds/Sounds.h"
#include "game/utils/zRigixUtilities.h"
#include "runtime/Engine.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr auto heroFollower = "zorvoFly";
constexpr rt::Vec jointOffset{1, 0};
// Relative to the handle's origin, so the area runs from 90 above the platform's position to 30
// below it.
constexpr rt::Rect grabArea{-45.5, -90, 95, 120};
/// A pointer as near as this to the point that it grabbed does not pull.
constexpr double slack = 5;
constexpr rt::Duration stepTime = rt::frames(2);
constexpr rt::Duration exitFlight = rt::frames(32);
constexpr double domeScale = 0.8;
constexpr rt::Point domeOffset{0, -43};
constexpr int domeAlarmFrame = 2;
/// Pixels a second.
constexpr double alienSpeed = 200;
constexpr rt::Point mealOffset{0, -45};
/// The dome starts to fade this many seconds before the alien arrives.
constexpr double domeLead = 0.2;

rt::DisplayObjectPtr unseenEllipse(const rt::Rect& bounds) {
    constexpr int cornerCount = 48;
    std::vector<rt::Point> corners;
    for (int i = 0; i < cornerCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / cornerCount;
        corners.push_back(bounds.centre() +
                          rt::Point{std::cos(angle) * bounds.width / 2, std::sin(angle) * bounds.height / 2});
    }
    const auto shape = std::make_shared<rt::Shape>();
    // The fill has no opacity, so the ellipse serves as an area to press without being seen.
    shape->drawPolygon(std::move(corners), {.fill = rt::Color::rgb(0xFF0000, 0)});
    return shape;
}

} // namespace

Carrier::Carrier(BasicSpecialLevel& script, Setup setup)
    : window(script.clip("window")), script_(script), setup_(std::move(setup)),
      bodyPlatform(script.body("dragPlatform_Body")), finishDetector_(script.body("finishZorvoDetector")),
      exitPoint_(script.body("exitPlatformPoint")), dragPlatform(script.clip("dragPlatform_Mc")),
      alarmMc(script.clip("alarm_Mc")), alien(script.device<QX_AlienAngry>("alien")) {}

void Carrier::start() {
    window->setAlpha(0);
    tmpSpr->name = "tmpSpr";
    script_.level->addChild(tmpSpr);
    alarmMc->gotoAndStop(1);
    script_.zorvo->blockFromClicks();
    alien.alienBody->setStatic();
    alien.alienMc->clip("anim")->gotoAndPlay("sleep");
}

void Carrier::watchHero() {
    if (!zorvoIsChecked && bodyPlatform->bodyType == tags::dragPlatform && !bodyPlatform->touching().empty()) {
        rt::trace("drag platform drag platform");
        zorvoIsCheck();
    }
    const Zorvo& hero = *script_.zorvo;
    // Dying makes his body static, which wipes its contacts: the bar that killed him is no longer among them.
    if (zorvoIsDead || !(hero.isDead || hero.alarmIsOn)) return;
    // Set for the alarm as well as for death, so the platform is stopped once and the alien is
    // sent at most once.
    zorvoIsDead = true;
    platformStopAndDisable();
    if (!hero.isDead) soundAlarm();
}

void Carrier::follow() {
    // Once hideWindow clears the flag, the platform's picture is no longer pulled back to the
    // handle, which leaves the flight to the exit free to move it.
    if (!windowShow) return;
    window->setPosition(dragPlatform->position() + domeOffset);
    dragPlatform->setPosition(tmpSpr->position());
}

void Carrier::watchFinish() {
    if (!zorvoFinished && !script_.zorvo->alarmIsOn && script_.zorvoBody->touches(finishDetector_)) {
        zorvoCameToTheFinish();
    }
}

void Carrier::zorvoIsCheck() {
    zorvoIsChecked = true;
    jointZorvo();
    script_.addObjectFollower(dragPlatform, script_.zorvo, true, heroFollower);
    setWindow();
    getTouch();
    zorvoGoDrag();
}

void Carrier::jointZorvo() {
    tmpSpr->handCursor = true;
    const auto pinAt = [this](rt::Vec anchor) {
        return zRigixUtilities::createRevJointWithPos(*script_.level, anchor, bodyPlatform, script_.zorvoBody);
    };
    // Two pins, one metre to either side of the platform's centre, hold the hero's body at a fixed
    // angle; a single one would let it swing.
    jointPlatform = pinAt(bodyPlatform->position() + jointOffset);
    jointPlatform2 = pinAt(bodyPlatform->position() - jointOffset);
    // Solid ground would hold his body back while the carrier took his picture through the lines.
    script_.zorvoBody->setSensor(true);
}

void Carrier::zorvoCutJoint() {
    zRigixUtilities::destroyJoint(*script_.level, jointPlatform);
    zRigixUtilities::destroyJoint(*script_.level, jointPlatform2);
    script_.zorvoBody->setSensor(false);
}

void Carrier::setWindow() {
    BasicSpecialLevel::showMc(window);
    window->setScale(domeScale);
    windowShow = true;
}

void Carrier::hideWindow() {
    BasicSpecialLevel::hideMc(window);
    windowShow = false;
}

void Carrier::getTouch() {
    tmpSpr->addChild(unseenEllipse(grabArea));
    tmpSpr->setPosition(dragPlatform->position());
}

void Carrier::zorvoGoDrag() {
    tmpSpr->on(rt::Mouse::down).connect(mouse_, [this] { tmpSprMouseDown(); });
    // Listens on the stage, because the pointer may be off the handle when the button comes up.
    rt::engine().stage().on(rt::Mouse::up).connect(mouse_, [this] { tmpSprMouseUp(); });
    setup_.onBoarded();
    script_.addObjectFollower(dragPlatform, bodyPlatform, true, "zorvoInPlatform");
}

void Carrier::tmpSprMouseDown() {
    distX = BasicSpecialLevel::mousePosition().x - tmpSpr->x();
    distY = BasicSpecialLevel::mousePosition().y - tmpSpr->y();
    // Ends an earlier connection first, so two presses without a release between them do not run
    // the update twice in a tick.
    dragging_.end();
    rt::engine().tick.connect(dragging_, this, &Carrier::platformUpdatePos);
}

void Carrier::tmpSprMouseUp() {
    dragging_.end();
}

void Carrier::platformUpdatePos() {
    rt::Point target = tmpSpr->position();
    const rt::Point pull = BasicSpecialLevel::mousePosition() - (target + rt::Point{distX, distY});
    const double distance = std::hypot(pull.x, pull.y);
    // Moves half the pull, capped by step. A handle at x 300 grabbed at 320 has distX 20; with the
    // pointer at 420 the pull is 100, and a step of 40 gives 20 pixels. The slack test also keeps
    // a zero distance out of the division.
    if (distance > slack) target = target + pull * (std::min(distance, setup_.step) / 2 / distance);
    rt::tween(*tmpSpr, {.x = std::min(target.x, setup_.rightLimit), .y = target.y},
              {.time = stepTime, .ease = rt::linear});
}

void Carrier::platformStopAndDisable() {
    tmpSpr->handCursor = false;
    BasicSpecialLevel::disableMc(dragPlatform);
    removeList();
}

void Carrier::removeList() {
    mouse_.end();
    dragging_.end();
}

void Carrier::soundAlarm() {
    Sounds::playLoop("SndSpace_alarm_krasnaya_linia", 1, "alarm");
    Sounds::playSound("SndSpace_GoodPop");
    window->gotoAndStop(domeAlarmFrame);
    alarmMc->gotoAndPlay(1);
    script_.zorvo->showAnim(Zorvo::Anim::alarm);
    alienGoEatZorvo();
}

void Carrier::alienGoEatZorvo() {
    script_.toTheDeep({dragPlatform, script_.zorvo, window});
    script_.toTheDeepUnder(alien.alienMc, script_.zorvo);
    alien.alienMc->clip("anim")->gotoAndPlay("sleepGoEat");
    const double seconds = std::abs(alien.alienMc->x() - script_.zorvoBody->pixelPosition().x) / alienSpeed;
    rt::trace("TIME {}", seconds);
    // An alien 500 pixels away takes 2.5 seconds, so the dome starts to fade at 2.3. Within 40
    // pixels the difference would be negative, and the fade starts without delay.
    script_.after(rt::seconds(std::max(seconds - domeLead, 0.0)), [this] { BasicSpecialLevel::hideMc(window); });
    alien.onGetZorvo(seconds, dragPlatform->position() + mealOffset, true);
}

void Carrier::zorvoCameToTheFinish() {
    zorvoFinished = true;
    setup_.onFinished();
    tmpSpr->handCursor = false;
    dragging_.end();
    // Only the follower of the hero's picture is stopped. The one named zorvoInPlatform stays for
    // the flight to the exit.
    script_.stopUpdateObjectFollower(heroFollower);
    script_.zorvo->unblockFromClicks();
    hideWindow();
    const rt::Point exit = exitPoint_->pixelPosition();
    // The joints are cut only on arrival, and the hero's body is solid again from then on.
    rt::tween(*dragPlatform, {.x = exit.x, .y = exit.y}, {.time = exitFlight, .ease = rt::linear})
        .then(script_.scope, [this] { zorvoCutJoint(); });
}

} // namespace game
