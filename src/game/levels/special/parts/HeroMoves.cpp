#include "game/levels/special/parts/HeroMoves.h"

#include "game/general/QX_Mechanism/QX_Platform.h"
#include "game/general/Zorvo.h"
#include "game/general/sounds/Sounds.h"

namespace game {

void tossHero(BasicSpecialLevel& script, rt::Vec velocity) {
    script.zorvo->hide(true);
    script.zorvoBody->setLinearVelocity(velocity);
}

void carryHero(BasicSpecialLevel& script, const QX_Platform& platform) {
    const Body& hero = script.zorvoBody;
    if (hero->touches(platform.sensor)) hero->setPosition(hero->position() + rt::Vec{platform.shift, 0});
}

void addSpring(BasicSpecialLevel& script, const Spring& spring) {
    const rt::ClipPtr picture = script.clip("springMc");
    const Body detector = script.body(spring.detector);
    script.onPress(script.clip("buttonSpring"), [hero = script.zorvoBody, picture, detector, spring] {
        Sounds::playSound("SndSpring");
        picture->gotoAndPlay(spring.firstFrame);
        if (hero->touches(detector)) hero->setLinearVelocity(spring.velocity);
    });
}

} // namespace game
