#pragma once

#include "game/levels/BasicSpecialLevel.h"

#include <limits>

namespace game {

class QX_AlienAngry;

/// The flying platform of the two mazes. The hero is fastened to it when he touches it, and the player drags it to the
/// finish, where it lets him go. A red line stops it and wakes the alien. Only lines can stop it: a maze is
/// fenced on every side, and behind the start tube too.
///
/// Its script calls `start` in `init`; `watchHero`, `follow` and `watchFinish` in every frame; and `removeList` when
/// the level stops.
class Carrier {
public:
    struct Setup {
        /// In pixels: however far the pointer is, it pulls no harder than from this distance.
        double step = 0;
        double rightLimit = std::numeric_limits<double>::infinity();
        BasicSpecialLevel::Action onBoarded = [] {};
        BasicSpecialLevel::Action onFinished = [] {};
    };

    Carrier(BasicSpecialLevel& script, Setup setup);

    /// The dome, and the unseen handle that the player grabs.
    const rt::ClipPtr window;
    const rt::ContainerPtr tmpSpr = std::make_shared<rt::Container>();

    void start();
    /// Takes him aboard, and stops for his death or the alarm.
    void watchHero();
    /// Moves the dome to the carrier, and the carrier to the handle.
    void follow();
    void watchFinish();
    /// Lets go of the mouse for good.
    void removeList();

private:
    void zorvoIsCheck();
    void jointZorvo();
    void setWindow();
    void hideWindow();
    void getTouch();
    void zorvoGoDrag();
    void tmpSprMouseDown();
    void tmpSprMouseUp();
    void platformUpdatePos();
    void platformStopAndDisable();
    void soundAlarm();
    void alienGoEatZorvo();
    void zorvoCameToTheFinish();
    void zorvoCutJoint();

    BasicSpecialLevel& script_;
    const Setup setup_;
    const Body bodyPlatform;
    const Body finishDetector_;
    const Body exitPoint_;
    const rt::ClipPtr dragPlatform;
    const rt::ClipPtr alarmMc;
    QX_AlienAngry& alien;
    Joint jointPlatform;
    Joint jointPlatform2;
    /// From the handle's origin to where it was grabbed.
    double distX = 0;
    double distY = 0;
    bool zorvoIsChecked = false;
    bool zorvoIsDead = false;
    bool zorvoFinished = false;
    bool windowShow = false;
    rt::Scope mouse_;
    rt::Scope dragging_;
};

} // namespace game
