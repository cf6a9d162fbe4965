/*
 * Turns a click on a resting cushion into a sound, an animation and a call to the level script.
 */
#include "game/general/mechanism/AirCushion.h"

#include "game/auxiliary/LightObject.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/BasicSpecialLevel.h"

namespace game {

AirCushion::AirCushion(GameLevel& level, rt::ClipPtr clip) : level_(level), clip_(std::move(clip)) {
    level.make<LightObject>(clip_, LightObject::Type::dragObj);
    clip_->handCursor = true;
    clip_->on(rt::Mouse::click).connect(scope(), this, &AirCushion::press);
}

void AirCushion::press() {
    const rt::ClipPtr cushion = clip_->clip("mc");
    // Until the inner clip is back at "static", further clicks are ignored.
    if (cushion->currentLabel() != "static") return;
    Sounds::playSound("SndAirCushion", 0.2);
    cushion->gotoAndPlay("pressed");
    // A clip named "pad1" calls "pad1Pressed" with 0; without such a function nothing is called.
    if (const auto pressed = level_.specialLevel->function(clip_->name + "Pressed")) pressed(0);
}

} // namespace game
