#include "game/general/mechanism/Ant.h"
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec heroToss{2, -1};

/// A platform that is either in its place and solid, or drawn back to the left by its own width.
struct SlidingPlatform {
    Body body;
    rt::ClipPtr picture;
    rt::ClipPtr lamp;
    /// The picture's x in its place. Slides aim at fixed places, so one that is cut short does no harm.
    double place = picture->x() + (body->isSensor() ? picture->width() : 0);

    void setSolid(bool isSolid) const {
        lamp->gotoAndStop(isSolid ? lampLit : lampDark);
        rt::tween(*picture, {.x = isSolid ? place : place - picture->width()}, {.time = 0.3_s, .ease = rt::linear});
        body->setSensor(!isSolid);
    }
};

/// Level 24: an ant runs its laps below the hero, and each time that it treads on its button his two platforms swap.
class SpecialLevelSpace_Ant : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        tossHero(*this, heroToss);
        lower.lamp->gotoAndStop(lampLit);
        startAnt();
        publish("onAntPress", [this] { onAntPress(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (checkHitTwoBodies(ant->body, destroyAntBody) || checkHitTwoBodies(ant->body, finishAntBody)) returnAnt();
        if (checkHitTwoBodies(ant->body, antDeadSensor)) deadAnt();
    }

private:
    void startAnt() { ant = level->make<Ant>(*level, antMc); }
    void returnAnt() { ant->body->setPosition(startAntBody->position()); }

    void deadAnt() {
        Sounds::playSound("SndSpace_smert_ot_lucha");
        antMc->gotoAndPlay(2);
        ant->body->setStatic();
        after(0.3_s, [this] {
            antMc->visible = false;
            returnAnt();
            ant->body->setDynamic();
            antMc->gotoAndStop(1);
            after(0.2_s, [this] { antMc->visible = true; });
        });
    }

    /// The button calls this when it is pressed, and again when it is released.
    void onAntPress() {
        pressFlag = !pressFlag;
        if (!pressFlag) return;
        doorFlag = !doorFlag;
        Sounds::playSound("SndDoorLeft", 0.8);
        upper.setSolid(doorFlag);
        lower.setSolid(!doorFlag);
    }

    const Body upBody = body("upPlatform");
    const Body downBody = body("downPlatform");
    const rt::ClipPtr upPlatformMc = clip("upDragPlatform");
    const rt::ClipPtr downPlatformMc = clip("downDragPlatform");
    const SlidingPlatform upper{upBody, upPlatformMc, clip("buttonLight1")};
    const SlidingPlatform lower{downBody, downPlatformMc, clip("buttonLight2")};
    const rt::ClipPtr antMc = clip("antMc");
    const Body startAntBody = body("startAntBody");
    const Body destroyAntBody = body("destroyAntBody");
    const Body finishAntBody = body("finishAntBody");
    const Body antDeadSensor = body("antDeadSensor");
    std::shared_ptr<Ant> ant;
    bool pressFlag = false;
    /// The upper platform is the solid one.
    bool doorFlag = false;
};

const RegisterScript<SpecialLevelSpace_Ant> registered("SpecialLevelSpace_Ant");

} // namespace
} // namespace game
