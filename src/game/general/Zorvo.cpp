/*
 * Drives the hero once a frame: `update` copies the body's place to the sprite, rolls or brakes
 * him, passes on a platform's velocity and then reacts to each body that he touches. Clicks and
 * level scripts change `isRolling_`, `direction` and `curSpeed`, which the next update turns into
 * motion. Poses go through `showAnim`, which also clears the busy flags, so flags of a new state
 * are set after it. Death stops the updates through `deadCounter`, not through `isDead`.
 */
#include "game/general/Zorvo.h"

#include "game/general/GameMechanics.h"
#include "game/general/QX_Mechanism/QX_AlienAngry.h"
#include "game/general/sounds/Sounds.h"
#include "game/utils/zRigixUtilities.h"
#include "runtime/Engine.h"

#include <cmath>

namespace game {
namespace {

constexpr double spriteScale = 0.95;
// The sprite is scaled, so the body has to shrink with it: 55 becomes 52.25 pixels, and the 44 of
// the shell becomes 41.8.
constexpr double rollingDiameter = 55 * spriteScale;
constexpr double shellDiameter = 44 * spriteScale;
constexpr rt::Point birthplace{200, 100};
constexpr rt::Point spriteOffset{2, 2};
/// Beyond these, in metres, he is lost.
constexpr rt::Vec areaMin{-5, -5};
constexpr rt::Vec areaMax{24, 20};

/// The spin of each speed, in radians a second.
constexpr double speedObj(Zorvo::Speed speed) {
    return speed == Zorvo::Speed::fast ? 2.4 : 1.2;
}

// Slows a spin step by step in either direction: 1.8 is divided by 1.2 and gives 1.5, which then
// takes the soft brake to about 1.36. Anything that ends below 0.2 becomes 0, since division alone
// would never reach it.
double braked(double spin) {
    constexpr double fastSpin = 1.5, hardBrake = 1.2, softBrake = 1.1, leastSpin = 0.2;
    const double slower = spin / (std::abs(spin) > fastSpin ? hardBrake : softBrake);
    return std::abs(slower) < leastSpin ? 0 : slower;
}

} // namespace

Zorvo::Zorvo(rt::World& world) : curSpeed(speedObj(Speed::standard)) {
    mouseChildren = false;
    handCursor = true;
    setScale(spriteScale);
    body = zRigixUtilities::createStandardBodyFromObject(world, {.position = birthplace,
                                                                 .shapeForm = ShapeForm::circle,
                                                                 .width = rollingDiameter,
                                                                 .type = rt::Motion::dynamic,
                                                                 .bodyType = tags::zorvo,
                                                                 .isBullet = true,
                                                                 .density = 5,
                                                                 .friction = 1,
                                                                 .restitution = 0.3,
                                                                 .maskBits = 0x0003});
    body->objOwner = this;
    showAnim(Anim::regular);

    // The hover handlers are not in `listeners_`, so they outlast `removeListeners`, while clicks
    // and updates end there.
    on(rt::Mouse::over).connect(scope(), [this] { highlight(true); });
    on(rt::Mouse::out).connect(scope(), [this] { highlight(false); });
    on(rt::Mouse::click).connect(listeners_, [this](const rt::MouseEvent& click) { onZorvoClick(click.modifiers); });
    rt::engine().tick.connect(listeners_, this, &Zorvo::update);
}

void Zorvo::removeListeners() {
    rt::trace("+++++++++ZORVO REMOVE LISTENERS+++++++++++");
    animEnd_.end();
    listeners_.end();
}

void Zorvo::update() {
    if (deadCounter > 0) {
        --deadCounter;
        return;
    }
    // At 0 the count stays where it is and he is never updated again; only the value `alive` gets
    // past both tests.
    if (deadCounter == 0 || GameMechanics::LEVEL_COMPLETED) return;

    const rt::Vec at = body->position();
    // Leaving the area skips the animation and its countdown: the counter goes from -1 straight to
    // 0.
    if (at.x < areaMin.x || at.x > areaMax.x || at.y < areaMin.y || at.y > areaMax.y) deadCounter = 0;
    updatePositionZorvo();
    roll();
    rideMovingPlatform();
    for (const auto& other : body->touching()) reactTo(other);
}

void Zorvo::roll() {
    // During a turn he is neither braked nor driven, so the standstill that `turnAround` gave him
    // is not overridden here.
    if (!isRolling_) {
        body->setAngularVelocity(braked(body->angularVelocity()));
    } else if (!isTurning) {
        body->roll(curSpeed * direction);
    }
}

void Zorvo::rideMovingPlatform() {
    for (const auto& other : body->touching()) {
        if (other->bodyType != tags::movedPlatform) continue;
        const rt::Vec velocity = other->linearVelocity();
        // The remembered velocity lets one last zero through when the platform stops. For platform
        // speeds of 2, 2, 0, 0 he is given 2, 2 and 0, and after that a resting platform leaves
        // his own motion alone.
        if (velocity != rt::Vec{} || platformVelocity_ != rt::Vec{}) body->setLinearVelocity(velocity);
        platformVelocity_ = velocity;
    }
}

void Zorvo::reactTo(const Body& other) {
    const std::string& tag = other->bodyType;
    if (tag == tags::fallSensor) {
        if (!isChanging) showAnim(Anim::fall);
    } else if (tag == tags::growlSensor || tag == tags::restartSensor) {
        // `hasGrowled_` is not reset, so he growls at a sensor once, however many he meets.
        if (hasGrowled_ || isChanging || isHide || isDead) return;
        showAnim(Anim::growl);
        hasGrowled_ = true;
        gotStuck.emit();
    } else if (tag == tags::yellowKill) {
        showAnim(Anim::yellowKill);
    } else if (tag == tags::electroKill) {
        showAnim(Anim::electroShock);
    } else if (tag == tags::angryAlien && !isDead) {
        auto* alien = dynamic_cast<QX_AlienAngry*>(other->GetMechanism());
        if (!alien) throw rt::Error("a body is tagged as an angry alien's, and has none");
        // `kill` leaves `deadCounter` as it is, so updates may go on with him dead. The test of
        // `isDead` above keeps the next touch from killing him again.
        kill();
        alien->touchZorvo();
    } else if (tag == tags::redLazer && !alarmIsOn) {
        alarmIsOn = true;
        frozenZorvoBody();
    }
}

void Zorvo::initPosition(rt::Point position) {
    body->setPosition(toMetres(position));
}

void Zorvo::updatePositionZorvo() {
    if (body && !isDead) setPosition(body->pixelPosition() + spriteOffset);
}

void Zorvo::onZorvoClick(rt::Modifiers modifiers) {
    // `changeSpeed` calls this without a mouse event, so the mouse flag must be tested here too.
    // It is off while he is dead, blocked, coming out or hiding.
    if (!mouseEnabled || modifiers.ctrl || isChanging || isTurning) return;
    if (isRolling_) {
        hide();
    } else {
        show();
    }
}

void Zorvo::show() {
    isRolling_ = true;
    push();
    // Ignored unless he is in his shell. He is created in the regular pose but not rolling, so his
    // first click only sets him going.
    showAnim(Anim::show);
    changeSize(rollingDiameter);
}

void Zorvo::hide(bool already) {
    isRolling_ = false;
    body->quietenBody();
    showAnim(Anim::hide, already ? "already" : "");
    // Normally `settleAnim` sets this when the hiding ends; here he must count as hidden at once.
    if (already) isHide = true;
    changeSize(shellDiameter);
}

void Zorvo::changeSize(double diameter) {
    rt::guarded("ОШИБКА Zorvo.changeSize  ", [&] { body->setRadius(toMetres(diameter / 2)); });
}

void Zorvo::changeSpeed(Speed speed) {
    // Kept until the standard pose is next shown, which then plays the slowing down once.
    if (curSpeedText == Speed::fast) hasSlowedDown_ = true;
    curSpeedText = speed;
    if (curSpeed > 0) curSpeed = speedObj(speed);
    if (anim_ == Anim::regular) showSpeedPose();
    if (anim_ == Anim::hide) onZorvoClick();
    Sounds::playSound(speed == Speed::fast ? "SndSpeedFast" : "SndSpeedStandard");
}

void Zorvo::torgueStop() {
    curSpeed = curSpeed > 0 ? 0 : speedObj(curSpeedText);
}

void Zorvo::turnAround() {
    if (isDead) return;
    direction = -direction;
    // The direction has been flipped already, so 1 means that he is turning to the right.
    const Anim shellTurn = direction == 1 ? Anim::shellTurnToRight : Anim::shellTurnToLeft;
    showAnim(isRolling_ ? Anim::turn : shellTurn);
    body->quietenBody();
    // Must follow `showAnim`, which clears this flag while it settles the previous animation.
    isTurning = true;
}

void Zorvo::moveAndTurnInLove(rt::Point position) {
    initPosition(position);
    direction = -direction;
    curMc->setScaleX(direction);
}

void Zorvo::frozenZorvoBody() {
    handCursor = false;
    body->quietenBody();
    body->setStatic();
    body->setSensor(true);
}

void Zorvo::restoreBody() {
    handCursor = true;
    body->setSensor(false);
    body->setDynamic();
    body->resetMass();
    push();
}

void Zorvo::kill() {
    // Drops the script that waits for the end of the running animation; otherwise it could still
    // bring back the regular pose after his death.
    settleAnim();
    frozenZorvoBody();
    isDead = true;
    blockFromClicks();
}

void Zorvo::blockFromClicks() {
    isBlocked_ = true;
    refreshMouseInput();
}

void Zorvo::unblockFromClicks() {
    isBlocked_ = false;
    refreshMouseInput();
}

void Zorvo::refreshMouseInput() {
    // Worked out afresh from all the reasons, so that the end of one, such as an animation, does
    // not lift a block that still holds.
    mouseEnabled = !isBlocked_ && !isDead && !isChangingPose();
}

} // namespace game
