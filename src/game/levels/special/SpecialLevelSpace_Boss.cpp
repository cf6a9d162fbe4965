/*
 * Brings the level to the same fight by two routes: a first try plays the intro through a chain of
 * timers, and a restart sets its results directly. From then on each button's call snaps the next
 * rope, and the fourth drops the saucer, crushes the boss and stops the conveyor. The intro and
 * the fight share the conveyor toggle, the barriers and the places of the saucer, so a change to
 * the intro's end state must be made in `skipIntro` too.
 */
#include "game/api/VornGamesServices.h"
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/SweepingBarriers.h"

#include <array>

namespace game {
namespace {

/// Where the saucer and its cover are, together.
struct SaucerPlace {
    rt::Point ship;
    rt::Point cover;
};

constexpr SaucerPlace hanging{{557.5, 112.55}, {556.85, 84.43}};
// The ship falls by 335.6 - 112.55 = 223.05 pixels, and the cover by nearly the same, so they stay
// together.
constexpr SaucerPlace fallen{{557.5, 335.6}, {556.85, 307.3}};
// y values of the rope clips: lower on the screen to reach the saucer, higher to hold it, and
// higher still once snapped.
constexpr double ropeHanging = -44.9;
constexpr double ropeReaching = 181.75;
constexpr double ropeSnapped = -135.85;
/// How far the saucer sinks with each rope that it loses.
constexpr double sag = 10;

constexpr rt::Point bossPlace{530.8, 350.35};
constexpr rt::Vec bossLeap{-3.05, -3.1};
constexpr rt::Vec heroOnRestart{10.4, 11.4};
constexpr int mouthShutFrame = 7;
constexpr auto bossFollower = "flyBoss";
constexpr rt::Timing slide{.time = 0.5_s, .ease = rt::linear};

/// Level 25: four buttons snap the four ropes by which the king's saucer hangs over his head.
class SpecialLevelSpace_Boss : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        arrowHint->stop();
        arrowHint->visible = false;
        arrowHint->setAlpha(0);
        barriers.init();
        if (GameMechanics::isLevelRestarted) {
            skipIntro();
        } else {
            awaitIntro();
        }
        toTheDeep({barriers.electroMc1, barriers.electroMc2});

        // The buttons share one handler, so the ropes snap in their fixed order whichever button
        // is pressed first.
        publish("button1SpecFunc", [this] { ropeBreakUfoChip(); });
        publish("button2SpecFunc", [this] { ropeBreakUfoChip(); });
        publish("button3SpecFunc", [this] { ropeBreakUfoChip(); });
        publish("button4SpecFunc", [this] { ropeBreakUfoChip(); });
        publish("onRopeClawUfoShipTrigger", [this] { onRopeClawUfoShipTrigger(); });
        publish("onLevelCompleteTrigger", [this] { onLevelCompleteTrigger(); });
    }

private:
    // The intro

    void awaitIntro() {
        conveyor.statusMotor = false;
        clip("mouthTube")->gotoAndStop(1);
        bossMc->visible = false;
        // The offset between the boss's body and picture is taken now, but the pair stays stopped
        // until the boss appears.
        addObjectFollower(bossBody, bossMc, true, bossFollower, false);
    }

    void skipIntro() {
        clip("mouthTube")->gotoAndStop(mouthShutFrame);
        body("tubeDoorBody")->setSensor(false);
        bossMc->setPosition(bossPlace);
        freezeBoss();
        for (const rt::ClipPtr& rope : ropes) rope->setY(ropeHanging);
        ufoShip->setPosition(hanging.ship);
        ufoCover->setPosition(hanging.cover);
        zorvoBody->setPosition(heroOnRestart);
        // Running the intro after this would toggle the conveyor off again and lower the cover a
        // second time, so its trigger body loses its name.
        body("bodyTriggerRopeClawUfoShip")->name.clear();
        // The same distance that `butGravityActive` covers with a tween.
        coverMc->setY(coverMc->y() + coverMc->height());
        conveyorStartStop();
        barriers.setPositionElectro();
    }

    void onRopeClawUfoShipTrigger() {
        constexpr rt::Timing reach{.time = 0.7_s, .ease = rt::easeOutQuint};
        constexpr rt::Timing haul{.time = 3.3_s, .ease = rt::easeOutElastic};
        closeTubeMouth(*this, "tubeDoorBody");
        Sounds::playSound("SndSpace_verevki_hvataut_tarelku", 0.5);
        for (const rt::ClipPtr& rope : ropes) rt::tween(*rope, {.y = ropeReaching}, reach);
        // `haul` is captured by value, because the lambda runs after this function has returned.
        after(reach.time, [this, haul] {
            for (const rt::ClipPtr& rope : ropes) rt::tween(*rope, {.y = ropeHanging}, haul);
            moveSaucer(hanging, haul);
            // The boss enters as the haul begins, not when it ends. His 2.1 s run out 2.8 s after
            // the trigger, while the saucer settles at 4 s.
            onBossPassTrigger();
        });
    }

    void onBossPassTrigger() {
        startUpdateObjectFollower(bossFollower);
        bossMc->visible = true;
        Sounds::playSound("SndSpace_Space_boss_appears2", 0.9);
        bossBody->setLinearVelocity(bossLeap);
        conveyorStartStop();
        barriers.setPositionElectro();
        after(2.1_s, [this] { butGravityActive(); });
    }

    void butGravityActive() {
        // The picture stops following first, and so stays where the boss has come to rest.
        stopUpdateObjectFollower(bossFollower);
        Sounds::playSound("SndSpace_PanelOpen");
        freezeBoss();
        rt::tween(*coverMc, {.y = coverMc->y() + coverMc->height()}, slide);
    }

    void freezeBoss() {
        bossBody->setStatic();
        // As a static sensor the body neither moves nor blocks anything.
        bossBody->setSensor(true);
    }

    // The fight

    void conveyorStartStop() {
        flagPlayConveyor = !flagPlayConveyor;
        downBody->setSensor(flagPlayConveyor);
        conveyor.playConveyor(flagPlayConveyor);
    }

    void ropeBreakUfoChip() {
        // Calls after the fourth rope do nothing, which keeps the index in range.
        if (numBreak == ropes.size()) return;
        // `numBreak` is the index of the next rope before the increment and the count of snapped
        // ropes after it. The first call takes `ropes[0]` and lights "buttonLight1", so lamps
        // light by count, not by button.
        const rt::ClipPtr& snapped = ropes[numBreak++];
        clip("buttonLight" + std::to_string(numBreak))->gotoAndStop(lampLit);
        Sounds::playSound("SndSpace_verevka_lopaetsa", 0.5);
        Sounds::playSound("SndSpace_platforma_podnimaetsa2", 0.5);
        rt::tween(*snapped, {.y = ropeSnapped}, {.time = 0.25_s, .ease = rt::linear});
        if (numBreak == ropes.size()) {
            dropSaucer();
            return;
        }
        // Starts at the first rope still whole; the snapped ones are on their way up.
        for (std::size_t rope = numBreak; rope < ropes.size(); ++rope) letSag(*ropes[rope]);
        letSag(*ufoShip);
        letSag(*ufoCover);
    }

    static void letSag(rt::Clip& load) {
        // Measured from the current y: after three sags that each ran to their end, the ship hangs
        // at 112.55 + 30 = 142.55.
        rt::tween(load, {.y = load.y() + sag}, {.time = 0.5_s, .ease = rt::easeOutElastic});
    }

    void moveSaucer(const SaucerPlace& place, const rt::Timing& timing) {
        rt::tween(*ufoShip, {.x = place.ship.x, .y = place.ship.y}, timing);
        rt::tween(*ufoCover, {.x = place.cover.x, .y = place.cover.y}, timing);
    }

    // The victory

    void dropSaucer() {
        closedBody->setSensor(true);
        // The target is absolute, so the saucer lands in the same place however far it had sagged.
        moveSaucer(fallen, {.time = 0.7_s, .ease = rt::easeInExpo});
        after(27_frames, [this] { crushBoss(); });
        // Later than the 0.7 s fall, so the conveyor stops once the saucer is down.
        after(0.9_s, [this] { gameComplete(); });
    }

    void gameComplete() { conveyorStartStop(); }

    void crushBoss() {
        bossMc->gotoAndPlay("dead");
        barriers.setPositionElectroEndGame();
        Sounds::playSound("SndZorvoFlatten", 0.5);
        // The award depends on the services being ready; the arrow below shows even when they are
        // not.
        if (GameMechanics::vornGamesServicesIsReady) {
            rt::guarded("ОШИБКА  -> НАГРАДА Победили Босса", [] { AwardsService::submitAward("award4"); });
        }
        arrowHint->visible = true;
        arrowHint->gotoAndPlay(2);
        showMc(arrowHint);
    }

    void onLevelCompleteTrigger() {
        arrowHint->visible = zorvo->visible = ufoCover->visible = ufoShip->visible = false;
        level->flagLastLevelComplete = true;
    }

    SweepingBarriers barriers{*this};
    QX_Conveyor& conveyor = device<QX_Conveyor>("conveyor");
    const rt::ClipPtr ufoShip = clip("ufoShip");
    const rt::ClipPtr ufoCover = clip("coverUfo");
    const rt::ClipPtr bossMc = clip("bossMc");
    const rt::ClipPtr coverMc = clip("coverMc");
    const rt::ClipPtr arrowHint = clip("arrowHint");
    const Body bossBody = body("bossBody");
    const Body downBody = body("downBody");
    const Body closedBody = body("closedBody");
    /// In the order in which they snap.
    const std::array<rt::ClipPtr, 4> ropes{clip("rope4"), clip("rope1"), clip("rope3"), clip("rope2")};
    std::size_t numBreak = 0;
    bool flagPlayConveyor = false;
};

const RegisterScript<SpecialLevelSpace_Boss> registered("SpecialLevelSpace_Boss");

} // namespace
} // namespace game
