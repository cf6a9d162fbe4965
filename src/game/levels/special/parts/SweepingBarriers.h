#pragma once

#include "game/levels/special/parts/Barrier.h"
#include "runtime/tween/Tweens.h"

namespace game {

/// The two electric barriers of the king's fight. Each strokes into the arena armed and back harmless, the upper one
/// first, so that only one kills at a time. It must live as long as its script, which calls `init` once.
class SweepingBarriers {
public:
    explicit SweepingBarriers(BasicSpecialLevel& owner)
        : electroMc1(owner.clip("electroMC1")), electroMc2(owner.clip("electroMC2")), script(owner) {}

    const rt::ClipPtr electroMc1;
    const rt::ClipPtr electroMc2;

    void init();
    /// Brings both to their places of rest, and starts the strokes.
    void setPositionElectro();
    /// Ends the strokes and withdraws both. One that is armed stays so.
    void setPositionElectroEndGame();

private:
    /// One of the two. The heights are those of its clip.
    struct Sweeper {
        rt::ClipPtr mc;
        Body body;
        rt::ClipPtr lamp;
        double atRest;
        double strokeEnd;
        double withdrawn;

        Barrier discharge() const { return {body, mc->clip("anim")}; }
    };

    void electro1Drag();
    void electro2Drag();
    static rt::Tween& stroke(const Sweeper& barrier, bool isArmed);

    BasicSpecialLevel& script;
    const Body electro1Body = script.body("electro1body");
    const Body electro2Body = script.body("electro2body");
    const Sweeper upper{.mc = electroMc1,
                        .body = electro1Body,
                        .lamp = script.clip("buttonLightEl1"),
                        .atRest = 13.95,
                        .strokeEnd = 92.95,
                        .withdrawn = -36.05};
    const Sweeper lower{.mc = electroMc2,
                        .body = electro2Body,
                        .lamp = script.clip("buttonLightEl2"),
                        .atRest = 448.1,
                        .strokeEnd = 364.1,
                        .withdrawn = 498.1};
    bool flagElectroMc1Active = false;
    bool flagElectroMc2Active = false;
};

} // namespace game
