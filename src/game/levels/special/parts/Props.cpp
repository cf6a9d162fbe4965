/*
 * Sets up clickable props, from a mere hand cursor to a prop that plays its effect on its first
 * press and may free a star that was locked until then.
 */
#include "game/levels/special/parts/Props.h"

#include "game/general/QX_Interfaces/QX_Star.h"
#include "game/general/sounds/Sounds.h"

namespace game {
namespace {

constexpr int burstFrame = 37;

} // namespace

void makeInviting(BasicSpecialLevel& script, const rt::ClipPtr& prop, LightObject::Type highlight) {
    prop->handCursor = true;
    script.level->make<LightObject>(prop, highlight);
}

void addOneShotProp(BasicSpecialLevel& script, const rt::ClipPtr& prop, const OneShotProp& effect) {
    prop->handCursor = true;
    if (effect.highlighted) makeInviting(script, prop);
    QX_Star* guarded = effect.frees.empty() ? nullptr : &script.star(effect.frees);
    if (guarded) guarded->disableMc();

    // The effect is captured by value, because the press comes long after the caller's argument is
    // gone.
    script.onFirstPress(prop, [prop, effect, guarded] {
        prop->handCursor = false;
        Sounds::playSound(effect.sound, effect.volume);
        // `from` holds a frame number or a label, and each goes to `gotoAndPlay` as its own type.
        std::visit([&](const auto& frame) { prop->gotoAndPlay(frame); }, effect.from);
        if (guarded) guarded->enableMc();
        if (effect.getsOutOfTheWay) prop->setMouseInput(false);
    });
}

void addBalloon(BasicSpecialLevel& script, const rt::ClipPtr& balloon, std::string frees) {
    addOneShotProp(script, balloon, {.sound = "SndSpace_GoodPop", .from = burstFrame, .frees = std::move(frees)});
}

} // namespace game
