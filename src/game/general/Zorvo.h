#pragma once

#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace rt {
class World;
}

namespace game {

/// The hero: a round body that rolls by itself, and the one animation clip that shows it.
///
/// A click hides him in his shell or brings him out; what he touches makes him growl, freeze or die. Starting an
/// animation settles the one that it interrupts, and nothing but another death interrupts a death.
class Zorvo : public rt::Container {
public:
    enum class Speed { standard, fast };
    enum class Status { normal, levelComplete };
    enum class Anim {
        regular,
        show,
        hide,
        turn,
        shellTurnToLeft,
        shellTurnToRight,
        growl,
        fall,
        electroShock,
        yellowKill,
        rocketTurn,
        alarm,
    };

    /// The value of `deadCounter` while he lives.
    static constexpr int alive = -1;

    explicit Zorvo(rt::World& world);

    Body body;
    /// The clip that is shown. A script that moves it elsewhere owns it from then on.
    rt::ClipPtr curMc;
    /// The chosen speed, and the spin that he rolls with now, in radians a second.
    Speed curSpeedText = Speed::standard;
    double curSpeed;
    /// 1 is to the right, -1 to the left.
    int direction = 1;
    /// A script wins the level by setting it.
    Status status = Status::normal;
    /// Counts the frames of a death down; at 0 the game is over.
    int deadCounter = alive;
    bool isDead = false;
    bool isTurning = false;
    /// He is coming out, hiding, growling or caught by the alarm.
    bool isChanging = false;
    bool isHide = false;
    bool alarmIsOn = false;

    /// He has met the level's first growl sensor: he is stuck, and the player should restart.
    rt::Signal<> gotStuck;

    void initPosition(rt::Point position);
    void updatePositionZorvo();

    void show();
    /// With `already` he is in the hidden pose at once.
    void hide(bool already = false);
    /// Hides him or brings him out, unless he is blocked or busy.
    void onZorvoClick(rt::Modifiers modifiers = {});
    void changeSpeed(Speed speed);
    /// Takes his speed away, or gives it back. A speed that is chosen in between waits until then.
    void torgueStop();
    void turnAround();
    /// Puts him there, facing the other way, without an animation.
    void moveAndTurnInLove(rt::Point position);

    void showAnim(Anim anim, std::string_view label = {});
    Anim curAnimName() const { return anim_; }
    /// Growls, and then turns around and toggles his speed.
    void growlAndRevers();
    void zorvoTurnInRocket() { showAnim(Anim::rocketTurn); }

    void frozenZorvoBody();
    void restoreBody();
    /// Freezes him for good. The caller sets `deadCounter`.
    void kill();
    void blockFromClicks();
    void unblockFromClicks();

    void removeListeners();

private:
    void update();
    void roll();
    void rideMovingPlatform();
    void reactTo(const Body& other);
    void push() { body->applyTorque(curSpeed * direction); }
    void changeSize(double diameter);
    void refreshMouseInput();
    bool isChangingPose() const { return isChanging && (anim_ == Anim::show || anim_ == Anim::hide); }

    // ZorvoAnimation.cpp
    void switchClip(Anim anim);
    void settleAnim();
    void startAnim();
    void showSpeedPose();
    void highlight(bool isOn);
    void atAnimEnd(void (Zorvo::*handler)());
    void changingEnd();
    void turnAroundEnd();
    /// The last frame stays.
    void turnRocketEnd() {}
    void growlEnd();
    void growlAndReversEnd();

    rt::Scope listeners_;
    /// Owns the script that waits for the end of the animation that is shown.
    rt::Scope animEnd_;
    std::map<Anim, rt::ClipPtr> clips_;
    Anim anim_ = Anim::regular;
    bool isRolling_ = false;
    bool isBlocked_ = false;
    bool hasSlowedDown_ = false;
    bool hasGrowled_ = false;
    rt::Vec platformVelocity_;
};

} // namespace game
