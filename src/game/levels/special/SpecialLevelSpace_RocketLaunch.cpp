/*
 * Runs a rocket launch as a chain in which each stage starts the next. Touching zorvoStopBody
 * raises the lift; then the hero is seated and the hatch shuts, the loose parts join the rocket
 * clip, the lift and clamps withdraw, and the rocket climbs with the hero's body in tow. Before
 * that, updateSpecialLevel works on the hero's velocity, pushing him along inside the draught and
 * quietening him once he has arrived. Smoke has its own scope, which ends with the climb or when
 * the listeners are removed.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec lightGravity{0, 1};
/// The draught that takes the hero to the lift, in metres a second.
constexpr double draughtSpeed = 1.05;
// Added once an update while the hero is slower than draughtSpeed, so the last push may overshoot:
// 1.04 becomes 1.14, and then the pushing stops.
constexpr double draughtGain = 0.1;

constexpr double liftTopY = 294.35;
constexpr double liftBottomY = 460;
constexpr double leftClampOpenX = 411.75;
constexpr double rightClampOpenX = 638;
constexpr double hatchShutAngle = 134;
constexpr double climbEndY = -122.15;

/// In the rocket's coordinates. The hatch hangs half its size to the right of its corner, and above it.
constexpr rt::Point pilotSeat{-3, -9};
constexpr rt::Point hatchCorner{-6, 6};
constexpr double exhaustY = 75;
constexpr int smokeSpread = 5;

/// Level 4: the hero floats up the gantry, is lifted into the rocket, and rides it through the finish point.
class SpecialLevelSpace_RocketLaunch : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        // Taking the rocket's own index puts the smoke just beneath it in the drawing order.
        level->addChildAt(rocketSmoke, level->childIndex(*rocketMc));
        disableMc(window);
        disableMc(liftMc);
        rocketFoot->visible = false;
        rocketFoot->setAlpha(0);
        GameMechanics::changeLanguageMc(clip("controlCenerMc"));

        // The level hands out its gravity after this, so the hero's own has to wait for the first frame.
        once([] { return true; }, [this] { zorvoBody->setOwnGravity(lightGravity); });
        onceTouching(zorvoBody, zorvoGravity, [this] {
            zorvoBody->fallDownForGood();
            // Nothing in this class unblocks him again; from here the sequence plays by itself.
            zorvo->blockFromClicks();
        });
        onceTouching(zorvoBody, zorvoStopBody, [this] { upLift(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (flagZorvoStop) zorvoBody->quietenBody();
        const rt::Vec velocity = zorvoBody->linearVelocity();
        // Only the sideways speed is tested and raised, so his rise or fall goes on unchanged.
        if (checkHitTwoBodies(zorvoBody, specialForceBody) && velocity.x < draughtSpeed) {
            zorvoBody->setLinearVelocity(velocity + rt::Vec{draughtGain, 0});
        }
    }

    void removeListeners() override {
        // The level can be left while the rocket is still smoking, and the tick must not go on
        // calling smokeAdd on this object. After a full climb removeObject has already ended the
        // scope, so this may be a second call.
        smoking.end();
        BasicSpecialLevel::removeListeners();
    }

private:
    void upLift() {
        flagZorvoStop = true;
        Sounds::playSound("SndSpace_PanelOpen", 1.5, 0.5);
        addObjectFollower(liftMc, liftBody, false, "lift");
        rt::tween(*liftMc, {.y = liftTopY}, {.time = 40_frames, .delay = 20_frames, .ease = rt::linear})
            .then(scope, [this] { zorvoGoToRocket(); });
    }

    // The hatch takes 52 frames to shut, 28 of waiting and 24 of turning, and its end starts
    // collectFullRocket. The hero's body is made static so that it holds still meanwhile.
    void zorvoGoToRocket() {
        toTheDeep({rocketFoot, window, leftFixt, rightFixt, liftMc});
        rocketFoot->visible = true;
        showMc(rocketFoot, 20_frames, 28_frames);
        zorvoBody->setStatic();
        zorvo->zorvoTurnInRocket();
        rt::tween(*window, {.rotation = hatchShutAngle}, {.time = 24_frames, .delay = 28_frames, .ease = rt::linear})
            .then(scope, [this] { collectFullRocket(); });
    }

    // Makes foot, hero and hatch children of the rocket clip, so that the single tween in
    // rocketStart carries them all. Their positions are given in the rocket's coordinates from
    // here on.
    void collectFullRocket() {
        putIntoRocket(rocketFoot, {});
        putIntoRocket(zorvo->curMc, zorvo->curMc->position() + pilotSeat);
        // A hatch 20 wide and 30 high would be placed at (-6 + 10, 6 - 15), which is (4, -9).
        putIntoRocket(window, hatchCorner + rt::Point{window->width() / 2, -window->height() / 2});
        rt::engine().tick.connect(smoking, [this] { smokeAdd(); });
        finalStartRocket();
    }

    void putIntoRocket(const rt::ClipPtr& part, rt::Point position) {
        part->setPosition(position);
        rocketMc->addChild(part);
    }

    // Adds one puff a tick, from 5 left to 5 right of the rocket's origin and 75 to 85 below it.
    // Puffs go into a separate container, not into the rocket, so they stay behind as a trail.
    void smokeAdd() {
        const double x = rt::engine().random().between(-smokeSpread, smokeSpread);
        const double y = exhaustY + rt::engine().random().between(0, 2 * smokeSpread);
        const rt::ClipPtr puff = rt::makeClip("rocketSmog");
        // Walks through the frames in turn, counting from 1: with four frames the puffs show 1, 2,
        // 3, 4, 1 and so on.
        puff->gotoAndStop(1 + puffCount++ % puff->totalFrames());
        puff->setPosition(rocketMc->position() + rt::Point{x, y});
        rocketSmoke->addChild(puff);
    }

    void finalStartRocket() {
        constexpr rt::Timing withdrawal{.time = 40_frames, .delay = 24_frames, .ease = rt::linear};
        Sounds::playSound("SndSpace_PanelOpen", 0.8, 0.6);
        rt::tween(*liftMc, {.y = liftBottomY}, withdrawal);
        rt::tween(*leftFixt, {.x = leftClampOpenX}, withdrawal);
        rt::tween(*rightFixt, {.x = rightClampOpenX}, withdrawal);
        // The rocket leaves before the withdrawal is over: that ends at frame 64, so at 44 the
        // lift and clamps are halfway.
        after(44_frames, [this] { rocketStart(); });
    }

    void rocketStart() {
        Sounds::playSound("SndSpace_zapusk_rakety_new", 1.2, 0.2);
        // The lift's picture is still going down at this point; only its body stops following.
        stopUpdateObjectFollower("lift");
        addObjectFollower(rocketMc, zorvoBody, true, "zorvoToRocket");
        // The ease is a fourth power, so the climb starts very slowly: after 40 of the 80 frames
        // only a sixteenth of the way is done.
        rt::tween(*rocketMc, {.y = climbEndY}, {.time = 80_frames, .ease = rt::easeInQuart}).then(scope, [this] {
            removeObject();
        });
    }

    void removeObject() {
        stopUpdateObjectFollower("zorvoToRocket");
        smoking.end();
    }

    const Body zorvoGravity = body("zorvoGravity");
    const Body zorvoStopBody = body("zorvoStopBody");
    const Body specialForceBody = body("specialForceBody");
    const Body liftBody = body("liftBody");
    const rt::ClipPtr rocketMc = clip("rocketFull");
    const rt::ClipPtr rocketFoot = clip("rocketFoot");
    const rt::ClipPtr liftMc = clip("liftMc");
    const rt::ClipPtr window = clip("windowRocket");
    const rt::ClipPtr leftFixt = clip("leftFixt");
    const rt::ClipPtr rightFixt = clip("rightFixt");
    const rt::ContainerPtr rocketSmoke = std::make_shared<rt::Container>();
    // Kept apart from the level's own scope so that the smoke can be stopped alone.
    rt::Scope smoking;
    /// Picks the shape of the next puff.
    int puffCount = 0;
    // Set by upLift and not cleared again, so the hero is quietened on every later update.
    bool flagZorvoStop = false;
};

const RegisterScript<SpecialLevelSpace_RocketLaunch> registered("SpecialLevelSpace_RocketLaunch");

} // namespace
} // namespace game
