#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec springThrow{-6, 0};

/// Level 19: the angry alien is a weight for two buttons, and a spring throws the hero across its shaft.
class SpecialLevelSpace_AngryAliens : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        disableMc(clip("maskMc"));
        toTheDeep({clip("alienAngry1"), zorvo, clip("startTube"), clip("finishTube")});
        clip("mouthTube")->gotoAndStop(1);
        addSpring(*this, {.detector = "springDetectorBody", .velocity = springThrow, .firstFrame = 2});
        publish("onGravityHintTrigger3", [this] { onGravityHintTrigger3(); });
    }

private:
    void onGravityHintTrigger3() {
        rt::trace("сработал триггер");
        closeTubeMouth(*this, "doorTubeBody");
    }
};

const RegisterScript<SpecialLevelSpace_AngryAliens> registered("SpecialLevelSpace_AngryAliens");

} // namespace
} // namespace game
