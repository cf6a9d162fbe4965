#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec heroToss{2, -1.3};
constexpr rt::Duration barrierTurn = 120_frames;
constexpr double barrierVolume = 0.5;
constexpr double conveyorVolume = 0.6;
constexpr std::string_view conveyorLoop = "conveyour";
/// The index of the cylinder's last frame before it lifts its sleeve off the first star.
constexpr int lastPumpingFrame = 116;

/// Level 20: two barriers take turns in a shaft, and a switch starts and stops the gears that lead to it.
class SpecialLevelSpace_CatchingZorvo : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        rt::trace(">>> SpecialLevelSpace_CatchingZorvo");
        tossHero(*this, heroToss);
        conveyor.statusMotor = false;

        disableMc(clip("electro1Mc"));
        disableMc(clip("electro2Mc"));
        toTheDeep(clip("tubeStick"));
        electro1.switchOff();
        takeTurns(electro1, flagElectro1);
        takeTurns(electro2, flagElectro2);

        onPress(clip("buttonConveyor1"), [this] { switchConveyor(); });
    }

    void onStar1Collected() override {
        cylinder->addFrameScript(lastPumpingFrame, scope, [this] { cylinder->gotoAndPlay(1); });
    }

private:
    void takeTurns(const Barrier& barrier, bool& armsNext) {
        if (armsNext) {
            Sounds::playSound("SndSpace_Battery", barrierVolume);
            barrier.arm();
        } else {
            barrier.disarm();
        }
        armsNext = !armsNext;
        after(barrierTurn, [this, &barrier, &armsNext] { takeTurns(barrier, armsNext); });
    }

    void switchConveyor() {
        flagPlayConveyor = !flagPlayConveyor;
        if (flagPlayConveyor) {
            Sounds::playLoop("SndConveyor", conveyorVolume, conveyorLoop);
        } else {
            Sounds::stopLoopSound(conveyorLoop);
        }
        conveyor.playConveyor(flagPlayConveyor);
    }

    QX_Conveyor& conveyor = device<QX_Conveyor>("conveyor");
    const Barrier electro1{body("electro1Body"), clip("electro1Mc")};
    const Barrier electro2{body("electro2Body"), clip("electro2Mc")};
    const rt::ClipPtr cylinder = clip("cylinderMc");
    bool flagPlayConveyor = false;
    /// Whether that barrier's next turn arms it.
    bool flagElectro1 = false;
    bool flagElectro2 = true;
};

const RegisterScript<SpecialLevelSpace_CatchingZorvo> registered("SpecialLevelSpace_CatchingZorvo");

} // namespace
} // namespace game
