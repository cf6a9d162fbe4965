/*
 * Small helpers that scripts call to hide, translate, move and show hint clips, and to trace their
 * triggers. They keep no state between calls.
 */
#include "game/levels/special/parts/Hints.h"

#include "game/general/GameMechanics.h"
#include "runtime/Engine.h"
#include "runtime/tween/Tweens.h"

namespace game {
namespace {

constexpr double hintTravel = 15;
constexpr rt::Duration riseTime = rt::seconds(0.8);
constexpr rt::Duration sinkTime = rt::seconds(1);

} // namespace

void makeTransparent(const BasicSpecialLevel& script, ClipNames names) {
    for (const std::string_view name : names) script.clip(name)->setAlpha(0);
}

void localise(const BasicSpecialLevel& script, ClipNames names) {
    for (const std::string_view name : names) GameMechanics::changeLanguageMc(script.clip(name));
}

void raiseHint(const rt::ClipPtr& hint) {
    const double place = hint->y();
    // The clip's present y is taken as its resting place, so a call during the glide would settle
    // it lower: started at 100 it jumps to 115, and a second call there would bring it back only
    // to 115.
    hint->setY(place + hintTravel);
    rt::tween(*hint, {.y = place}, {.time = riseTime});
}

void sinkHint(const rt::ClipPtr& hint) {
    rt::tween(*hint, {.y = hint->y() + hintTravel}, {.time = sinkTime});
}

void pointAtStarsLeft(const BasicSpecialLevel& script) {
    for (const std::string number : {"1", "2", "3"}) {
        if (!script.iStarCollected("star" + number)) BasicSpecialLevel::showMc(script.clip("arrowHint_Star" + number));
    }
}

void publishTraced(BasicSpecialLevel& script, const std::string& name, BasicSpecialLevel::Action action) {
    // Name and action are captured by value, because the trigger fires after this call has
    // returned.
    script.publish(name, [name, action = std::move(action)] {
        rt::trace(">>>>>> {}", name);
        action();
    });
}

} // namespace game
