/*
 * Moves the hero by setting his body's velocity or position directly, for the start tube, moving
 * platforms and springs.
 */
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
    // Adds the platform's shift to his x alone, so his height and velocity are left as they were.
    if (hero->touches(platform.sensor)) hero->setPosition(hero->position() + rt::Vec{platform.shift, 0});
}

void addSpring(BasicSpecialLevel& script, const Spring& spring) {
    const rt::ClipPtr springMc = script.clip("springMc");
    const Body springDetector = script.body(spring.detector);
    const rt::ClipPtr buttonSpring = script.clip("buttonSpring");
    script.onPress(buttonSpring, [hero = script.zorvoBody, springMc, springDetector, spring] {
        Sounds::playSound("SndSpring");
        springMc->gotoAndPlay(spring.firstFrame);
        // Checked at the press, not later in the animation, so the spring plays even when he is
        // not there to be thrown.
        if (hero->touches(springDetector)) hero->setLinearVelocity(spring.velocity);
    });
}

} // namespace game
