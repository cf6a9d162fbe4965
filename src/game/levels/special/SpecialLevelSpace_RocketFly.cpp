/*
 * Flies a rocket up a scrolling level, steered by the mouse, until it either crashes into a
 * barrier or reaches the finish and a scripted collision with a saucer. Each update moves the view
 * and the rocket, then checks the tutorial's end and the finish, then feeds the sky and the
 * obstacles the new height, and lastly examines contacts. rocketDead and rocketIsFinished end the
 * steering for good, after which tweens move the rocket. Stars are collected by pressing on them,
 * not by touching them with the rocket.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/flight/Obstacles.h"
#include "game/levels/special/flight/TiledSky.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

/// Pixels a frame, upwards and sideways.
constexpr double ROCKET_SPEED = 5;
// Keeps the rocket from trembling around the mouse. A step of 5 from 4.5 away ends 0.5 past it,
// which is inside the zone. A zone under half a step would let it swing to and fro.
constexpr double deadZone = 4;
/// On a first play the rocket overtakes the view from below, by this step until it has gained so much.
constexpr double entryStep = 4;
// Compared before each step, so the last one is taken at 188 and the rocket gains 48 * 4 = 192
// pixels in all.
constexpr double entryClimb = 190;

/// Where the view begins, and how many tiles of the sky it needs at once.
struct Start {
    double levelY;
    int tiles;
};
constexpr Start firstStart{.levelY = -2350, .tiles = 2};
// Begins 2350 - 805 = 1545 pixels further on than a first play, which at 5 pixels a frame skips
// 309 frames of flight.
constexpr Start restart{.levelY = -805, .tiles = 7};
constexpr double restartRocketY = 1226;

constexpr double middleX = rt::Stage::area.width / 2;
constexpr int wreckedFrame = 2;
constexpr int framesToGameOver = 50;
/// The wreck tumbles this far past the stage's edge, and this far up.
constexpr rt::Point tumble{50, 80};
constexpr double lastClimb = 240;
constexpr rt::Point rebound{-70, -300};
constexpr double saucerEndX = -60;
constexpr double saucerDescent = 200;
constexpr double starRise = 20;

/// Level 5: the view scrolls, and the mouse steers the rocket, which stands for the unseen hero.
class SpecialLevelSpace_RocketFly : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        zorvoBody->setMotion(rt::Motion::kinematic);
        zorvo->visible = false;
        addObjectFollower(rocketMc, rocketBody, true, "rocket");
        addStar("star1", [this] { star1MouseDown(); });
        addStar("star2", [this] { star2MouseDown(); });
        addStar("star3", [this] { star3MouseDown(); });
        hintMc->setAlpha(0);

        const double mouseX = mousePosition().x;
        // Starts the rocket under the mouse, but one pixel inside the limits if the mouse lies
        // beyond them.
        rocketMc->setX(mouseX > limitRight ? limitRight - 1 : mouseX < limitLeft ? limitLeft + 1 : mouseX);
        level->setY(opening.levelY);
        if (tutorial) {
            after(68_frames, [this] {
                showMc(hintMc);
                hintMc->gotoAndPlay(1);
            });
        } else {
            rocketMc->setY(restartRocketY);
        }
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (isFlying()) {
            climb();
            steer();
        }
        if (tutorial && checkHitTwoBodies(rocketDetectBody, endTutorialBody)) endTutorial();
        // Asks isFlying again and does not rely on the test above. finishFlyRocket sets the flag
        // behind it, so the finish is handled once.
        if (isFlying() && checkHitTwoBodies(rocketDetectBody, finishZorvoRocket)) finishFlyRocket();
        if (!zorvo->isDead) passTilesAndObstacles();
        examineContacts();
    }

private:
    bool isFlying() const { return !rocketDead && !rocketIsFinished; }

    // The view goes down by as much as the rocket goes up, so the rocket keeps its height on the
    // stage while it climbs through the level. The hint is moved likewise. During the entry the
    // rocket climbs 9 a frame, 4 of which show on the stage.
    void climb() {
        level->setY(level->y() + ROCKET_SPEED);
        rocketMc->setY(rocketMc->y() - ROCKET_SPEED);
        if (!tutorial) return;
        hintMc->setY(hintMc->y() - ROCKET_SPEED);
        if (numCounter > entryClimb) return;
        numCounter += entryStep;
        rocketMc->setY(rocketMc->y() - entryStep);
    }

    /// A failure here ends both passes for this frame, and the contacts are still examined.
    void passTilesAndObstacles() {
        try {
            sky.follow(rocketMc->y());
            obstacles.follow(rocketMc->y());
        } catch (const std::exception& failure) {
            rt::reportFailure(fmt::format("111{}", failure.what()), failure);
        }
    }

    void steer() {
        const double x = rocketMc->x();
        const double toMouse = mousePosition().x - x;
        // The limit is tested before the step, so a rocket one pixel short of it ends 4 past it
        // and then stops going that way.
        if (toMouse > deadZone && x < limitRight) rocketMc->setX(x + ROCKET_SPEED);
        if (toMouse < -deadZone && x > limitLeft) rocketMc->setX(x - ROCKET_SPEED);
    }

    void endTutorial() {
        // Also ends the entry climb in climb(), should any of it be left.
        tutorial = false;
        hintMc->stop();
        hideMc(hintMc, defaultFade, true);
    }

    // A body loses its tag as soon as it is handled, so a contact that lasts several frames counts
    // once. A crash ends the pass at once. After it barriers are ignored, but detectors still
    // release their obstacles.
    void examineContacts() {
        for (const Body& other : rocketDetectBody->touching()) {
            if (other->bodyType == tags::barrier && isFlying()) {
                other->bodyType = tags::none;
                return rocketCrash();
            }
            if (other->bodyType == tags::detector) {
                other->bodyType = tags::none;
                obstacles.release(other);
            }
        }
    }

    void addStar(std::string_view name, Action onMouseDown) {
        QX_Star& prize = star(name);
        prize.starForLevelRocketFly();
        toTheDeepUnder(prize.mc, rocketMc);
        onFirstPress(prize.mc, std::move(onMouseDown));
    }

    void star1MouseDown() { collect(star("star1")); }
    void star2MouseDown() { collect(star("star2")); }
    void star3MouseDown() { collect(star("star3")); }

    void collect(QX_Star& prize) {
        prize.setStarOnScrollLevel();
        starEffect(*prize.mc);
    }

    // Two tweens in a row: 20 pixels up in 8 frames, then 20 more in 20 frames while the star
    // shrinks away. The second reads its height when it starts, so it carries on from where the
    // first ended. The clip is removed only after both.
    void starEffect(rt::Clip& mc) {
        mc.filters.clear();
        const auto vanish = [this, &mc] {
            rt::tween(mc, {.y = mc.y() - starRise, .rotation = 360, .scaleX = 0, .scaleY = 0, .alpha = 0},
                      {.time = 20_frames, .ease = rt::linear})
                .then(scope, [&mc] { mc.removeFromParent(); });
        };
        rt::tween(mc, {.y = mc.y() - starRise, .rotation = mc.rotation() + 40}, {.time = 8_frames, .ease = rt::linear})
            .then(scope, vanish);
    }

    void rocketCrash() {
        rocketDead = true;
        // Has to come before the tween below, which it would otherwise remove as well.
        rt::engine().tweens().removeAll();
        Sounds::playSound("SndSpace_Loud_Crash_1", 0.7);
        Sounds::playSound("SndFall", 0.9, 0.2);
        // The wreck leaves by the nearer side: from the left half it flies to x -50, from the
        // middle or the right half to 50 past the stage's width.
        const double edge = rocketMc->x() < middleX ? -tumble.x : rt::Stage::area.width + tumble.x;
        rt::tween(*rocketMc, {.x = edge, .y = rocketMc->y() - tumble.y, .rotation = 180},
                  {.time = 1_s, .ease = rt::linear});
        rocketMc->gotoAndStop(wreckedFrame);

        const rt::ClipPtr explosion = rt::makeClip("rocketExplosionMc");
        explosion->setPosition(rocketMc->position());
        level->addChild(explosion);
        zorvo->deadCounter = framesToGameOver;
    }

    void finishFlyRocket() {
        rocketIsFinished = true;
        // Leaves the body where it is while the tweens carry the picture on to the saucer.
        stopUpdateObjectFollower("rocket");
        rt::tween(*rocketMc, {.x = middleX, .y = rocketMc->y() - lastClimb}, {.time = 40_frames, .ease = rt::linear})
            .then(scope, [this] { bumpIntoSaucer(); });
        Sounds::playSound("SndSpace_inoplanetyanskaya_tarelka1", 0.8, 0.2);
        // Starts together with the rocket's 40 frames but lasts 72, so the saucer is still moving
        // when the two collide and flies on for another 32.
        rt::tween(*alienUfo, {.x = saucerEndX, .y = alienUfo->y() + saucerDescent},
                  {.time = 72_frames, .ease = rt::linear});
    }

    void bumpIntoSaucer() {
        Sounds::playSound("SndSpace_cosmicheskoe_dtp", 0.8);
        rocketMc->gotoAndStop(wreckedFrame);
        // Taken from where the rocket is at the collision: 70 to the left and 300 up. The level
        // counts as complete only when this tween ends, 80 frames after the finish was touched.
        const rt::Point away = rocketMc->position() + rebound;
        rt::tween(*rocketMc, {.x = away.x, .y = away.y, .rotation = 380}, {.time = 40_frames, .ease = rt::linear})
            .then(scope, [this] { zorvo->status = Zorvo::Status::levelComplete; });
    }

    const rt::ClipPtr rocketMc = clip("rocketMc");
    const rt::ClipPtr alienUfo = clip("alienUfo");
    const rt::ClipPtr hintMc = clip("hintMc");
    const Body rocketBody = body("rocketBody");
    const Body rocketDetectBody = body("rocketDetectBody");
    const Body endTutorialBody = body("endTutorialBody");
    const Body finishZorvoRocket = body("finishZorvoRocket");
    const double limitLeft = body("limitLeftBody")->pixelPosition().x;
    const double limitRight = body("limitRightBody")->pixelPosition().x;

    // Read once, when the level is created. opening depends on it and sky on opening, so these
    // members have to stay in this order.
    bool tutorial = !GameMechanics::isLevelRestarted;
    const Start opening = tutorial ? firstStart : restart;
    Obstacles obstacles{*level};
    TiledSky sky{*clip("bigScrollFon"), opening.tiles};
    bool rocketDead = false;
    bool rocketIsFinished = false;
    double numCounter = 0;
};

const RegisterScript<SpecialLevelSpace_RocketFly> registered("SpecialLevelSpace_RocketFly");

} // namespace
} // namespace game
