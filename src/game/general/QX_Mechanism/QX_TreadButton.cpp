/*
 * Once a frame the button compares whether a dynamic body touches the detector with the pose in
 * `state`, and acts only when they differ. So a body that stays on it triggers one change, not one
 * per frame. A detector that was not found counts as untouched.
 */
#include "game/general/QX_Mechanism/QX_TreadButton.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/BasicSpecialLevel.h"

namespace game {

QX_TreadButton::QX_TreadButton(GameLevel& level, Setup setup)
    : Device(level), setup_(std::move(setup)), state(setup_.startsPressed ? BUT_PRESS : BUT_RELEASE) {
    if (setup_.mc) setup_.mc->gotoAndStop(state);
}

void QX_TreadButton::finishLoading() {
    if (getDetectorFunc()) return;
    setDetectorFunc();
    setUpdateListenerFunc();
    setSpecialFunc();
}

void QX_TreadButton::setDetectorFunc() {
    detector = level.getBodyByName(setup_.butBody);
}

void QX_TreadButton::setUpdateListenerFunc() {
    everyFrame([this] { update(); });
}

void QX_TreadButton::setSpecialFunc() {
    specFunction = level.specialLevel->function(setup_.functionName);
}

void QX_TreadButton::update() {
    const bool wasPressed = state == BUT_PRESS;
    // A one-shot button that starts pressed never gets past this line.
    if (wasPressed && setup_.onlyOneSwitch) return;
    isPressed = detector && !detector->touchingDynamic().empty();
    // An ordinary button that starts pressed with nothing on it differs at the first update, and
    // so releases itself with sound, lamps and doors.
    if (isPressed == wasPressed) return;

    state = isPressed ? BUT_PRESS : BUT_RELEASE;
    if (setup_.mc) setup_.mc->gotoAndPlay(isPressed ? "press" : "release");
    level.onTreadLightButtonPress(setup_.arrTurningOnLight, state);
    level.onActivateMovingBody(setup_.arrOpenDoor);
    if (specFunction) rt::guarded("", [this] { specFunction(0); });
    Sounds::playSound(isPressed ? "SndButtonGroundOn" : "SndButtonGroundOff", SOUND_VOLUME);
}

void QX_TreadButton::removeListeners() {
    rt::trace("+++++++++++++++removeListeners QX_TreadButton");
}

} // namespace game
