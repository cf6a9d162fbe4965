/*
 * Lets the player turn a clip by dragging and reports each turn to the level script. A press opens
 * a scope with the stage's move and release handlers; each move compares the pointer's angle with
 * the present rotation, and release or the end of the level closes the scope. The glow is updated
 * separately, in every frame.
 */
#include "game/general/mechanism/RotationLever.h"

#include "game/levels/BasicSpecialLevel.h"
#include "game/utils/zMathUtilities.h"
#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {
namespace {

constexpr double leverScale = 1.56;
constexpr rt::GlowFilter hoverGlow{rt::Color::rgb(0xFFFFFF), 6, 6, 3, 2};
/// A change of more degrees than this went the short way, across 0.
constexpr double crossing = 320;

} // namespace

RotationLever::RotationLever(GameLevel& level, rt::ClipPtr clip, std::string functionName)
    : level_(level), functionName_(std::move(functionName)) {
    addChild(std::move(clip));
    setScale(leverScale);
    handCursor = true;
    on(rt::Mouse::down).connect(listeners, this, &RotationLever::grab);
    everyFrame([this] { updateGlow(); });
}

// Called after the script has published its function; until then the lever turns but reports
// nothing.
void RotationLever::setSpecialFunc() {
    specFunction = level_.specialLevel->function(functionName_);
}

void RotationLever::updateGlow() {
    if (hitTestBounds(rt::engine().input().pointer())) {
        // While the lever is held the glow stays, even when the pointer has left its bounds.
        filters = {hoverGlow};
    } else if (!isHeld_) {
        filters.clear();
    }
}

// The difference of the two points makes sense only if the lever's position is in the level's
// coordinates. With y pointing down, a pointer straight below gives 90 degrees.
double RotationLever::pointerAngle() const {
    const rt::Point offset = level_.mousePosition() - position();
    return zMathUtilities::getPositiveAngle(zMathUtilities::toGrad(std::atan2(offset.y, offset.x)));
}

void RotationLever::grab() {
    isHeld_ = true;
    rt::trace("onMouseDown ");
    rt::engine().stage().on(rt::Mouse::up).connect(holding_, this, &RotationLever::release);
    rt::engine().stage().on(rt::Mouse::move).connect(holding_, this, &RotationLever::turn);
    rt::trace("deltaA {}", pointerAngle());
}

void RotationLever::turn() {
    // The loop starts with the first move and not with the press. With sound switched off it stays
    // null, and the next move asks again.
    if (!turningSound_) turningSound_ = Sounds::playLoop("SndSpace_RotateSomething3");
    const double angle = pointerAngle();
    double change = angle - zMathUtilities::getPositiveAngle(rotation());
    // From 350 to 10 degrees the plain difference is -340; subtracting -360 gives the real turn,
    // 20. From 10 to 350 it gives -20.
    if (std::abs(change) > crossing) change -= std::copysign(360, change);
    // The old rotation has been used for the change by now, so it may be overwritten.
    setRotation(angle);
    if (specFunction) specFunction(change);
}

void RotationLever::release() {
    letGo();
    rt::trace("onMouseUp ");
}

// Shared by release and the level's stop, so it must also work when the lever is not held and no
// sound is playing.
void RotationLever::letGo() {
    isHeld_ = false;
    if (turningSound_) turningSound_->stop();
    turningSound_.reset();
    holding_.end();
}

void RotationLever::removeListeners() {
    traceStopped("RotationLever");
    letGo();
}

} // namespace game
