#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec springThrow{-4, 0};

/// Level 18: the kind alien works the doors, a spring and gears take the hero back, and a star rides on a gear.
class SpecialLevelSpace_Conveyor : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        toTheDeep(clip("alienMc"));
        moveMcTo(starSmall, starGear->position());
        addSpring(*this, {.velocity = springThrow});
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (starSmall->parent() == level) starSmall->setRotation(starGear->rotation());
    }

private:
    const rt::ClipPtr starSmall = clip("starSmall");
    const rt::ClipPtr starGear = clip("circle4_Mc");
};

const RegisterScript<SpecialLevelSpace_Conveyor> registered("SpecialLevelSpace_Conveyor");

} // namespace
} // namespace game
