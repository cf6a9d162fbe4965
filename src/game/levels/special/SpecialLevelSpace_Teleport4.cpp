/*
 * Combines four independent mechanisms: a button for the doors and lamps, blinking barriers,
 * tentacles that rise and sink with a star in tow, and a flower that gives up another star on its
 * third press. init starts them all. The tentacles keep going by having each half of their cycle
 * schedule the other, until their star is collected.
 */
#include "game/levels/special/Script.h"

#include <array>

namespace game {
namespace {

constexpr rt::Duration barriersStart = 20_frames;
constexpr std::array<std::string_view, 3> flowerLabels{"one", "two", "three"};

/// Half of the tentacles' cycle: after `delay` they move to `y`, and after `length` the other half begins.
struct TentacleStep {
    double y;
    rt::Duration delay;
    rt::Duration length;
};
// A full cycle is 560 frames. Going down waits 200, moves for 40 and rests for 80; going up waits
// 80, moves for 40 and rests for 120. Each length has to cover its delay plus tentacleMove, or the
// next half would begin before the move is over.
constexpr TentacleStep tentaclesDown{31.6, 200_frames, 320_frames};
constexpr TentacleStep tentaclesUp{-34.3, 80_frames, 240_frames};
constexpr rt::Duration tentacleMove = 40_frames;

/// Level 9: the hero and the kind alien change places down the terraces, and one button works all three doors.
class SpecialLevelSpace_Teleport4 : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        alienQX.setRotateDirection();

        clip("buttonLight1")->gotoAndStop(lampLit);
        clip("buttonLight3")->gotoAndStop(lampLit);
        onPress(clip("buttonDoor1"), [this] { switchDoorsAndLamps(); });
        after(barriersStart, [this] {
            blinkBarrier(*this, {electro1Body, electro1Mc});
            blinkBarrier(*this, {electro2Body, electro2Mc});
        });

        disableMc(tentacleMc);
        disableMc(tentacle2Mc);
        moveTentacles(tentaclesDown, tentaclesUp);
        // The star hangs on the second tentacle only, though both move alike.
        addObjectFollower(tentacle2Mc, star1.mc, true, "star1Drag");

        addBalloon(*this, clip("baloonMc1"), "star2");
        addBalloon(*this, clip("baloonMc3"));

        // Disabled and unseen until pressFlower undoes both.
        star3.disableMc();
        star3.unvisibleMc();
        makeInviting(*this, flowerMc, LightObject::Type::flower);
        onPress(flowerMc, [this] { pressFlower(); });

        toTheDeep(clip("maskTeleport4"));
    }

private:
    void switchDoorsAndLamps() {
        // Each press acts on all three doors and all three lamps at once.
        level->onActivateMovingBody(arr);
        level->onTreadLightButtonPress(arr2);
    }

    void moveTentacles(TentacleStep step, TentacleStep next) {
        // Checked only at the start of a half, so a move already scheduled still finishes after
        // the star is taken.
        if (star1.isCollected) return;
        for (const rt::ClipPtr& tentacle : {tentacleMc, tentacle2Mc}) {
            rt::tween(*tentacle, {.y = step.y}, {.time = tentacleMove, .delay = step.delay, .ease = rt::linear});
        }
        // Passes the two steps on in swapped order, which is what turns down into up and back.
        // They are captured by value because this call has returned long before the timer fires.
        after(step.length, [this, step, next] { moveTentacles(next, step); });
    }

    void pressFlower() {
        // Keeps a fourth press from reaching at(3), which would throw.
        if (numFlower > flowerLabels.size()) return;
        Sounds::playSound("SndFireWater", 0.5);
        flowerMc->gotoAndPlay(flowerLabels.at(numFlower - 1));
        // Presses 1 and 2 stop here with the count at 2 and 3. The third plays "three", takes the
        // count to 4 and goes on to free the star.
        if (++numFlower <= flowerLabels.size()) return;
        star3.visibleMc();
        star3.enableMc();
        disableMc(flowerMc);
    }

    QX_Alien& alienQX = device<QX_Alien>("alien1");
    const GameLevel::Names arr{"compDoor1", "compDoor2", "compDoor3"};
    const GameLevel::Names arr2{"buttonLight1", "buttonLight2", "buttonLight3"};
    const Body electro1Body = body("electro1Body");
    const Body electro2Body = body("electro2Body");
    const rt::ClipPtr electro1Mc = clip("electro1Mc");
    const rt::ClipPtr electro2Mc = clip("electro2Mc");
    const rt::ClipPtr tentacleMc = clip("tentacleMc");
    const rt::ClipPtr tentacle2Mc = clip("tentacle2Mc");
    const rt::ClipPtr flowerMc = clip("flowerMc");
    QX_Star& star1 = star("star1");
    QX_Star& star3 = star("star3");
    /// The number of the next press, from 1.
    std::size_t numFlower = 1;
};

const RegisterScript<SpecialLevelSpace_Teleport4> registered("SpecialLevelSpace_Teleport4");

} // namespace
} // namespace game
