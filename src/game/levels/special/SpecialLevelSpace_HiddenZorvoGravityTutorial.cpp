#include "game/levels/special/Script.h"

namespace game {
namespace {

/// Level 16: in his shell the hero falls straight through the live chimneys, and a trapdoor shuts the alien away.
class SpecialLevelSpace_HiddenZorvoGravityTutorial : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        disableMc(clip("maskMc"));
        if (const rt::ClipPtr exitMc = getMcByName("exitMc")) {
            disableMc(exitMc);
            GameMechanics::changeLanguageMc(exitMc->clip("exitMc"));
        }
        toTheDeepUnder(device<QX_AlienAngry>("alienAngry1").alienMc, zorvo);
        onPress(clip("buttonDoor1"), [this] { level->onActivateMovingBody(arr); });
        publish("funcElectroOff", [this] { funcElectroOff(); });
    }

private:
    void funcElectroOff() { disarmBarrier(body("electroBody"), clip("electroMc"), {.volume = 1, .fade = 8_frames}); }

    const GameLevel::Names arr{"compDoor2"};
};

const RegisterScript<SpecialLevelSpace_HiddenZorvoGravityTutorial>
    registered("SpecialLevelSpace_HiddenZorvoGravityTutorial");

} // namespace
} // namespace game
