/*
 * Each press flips `isUp_`, plays the matching half of the clip and tells the level, then locks
 * the button until the per-frame `watchFlip` meets one of the two end labels. Hovering only
 * changes the picture in `frameMc`, so it goes on working while the button is locked.
 */
#include "game/general/QX_Mechanism/QX_GravityButton.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "runtime/Engine.h"

namespace game {

QX_GravityButton::QX_GravityButton(GameLevel& level, rt::ClipPtr clip) : Device(level), mc_(std::move(clip)) {
    const auto touch = mc_->findChild("touch");
    if (!touch) throw rt::Error("the gravity button has no child 'touch'");
    touch->handCursor = true;
    touch->on(rt::Mouse::down).connect(listeners, this, &QX_GravityButton::press);
    touch->on(rt::Mouse::move).connect(listeners, [this] { showFrame("over"); });
    touch->on(rt::Mouse::out).connect(listeners, [this] { showFrame("stand"); });
    touch->on(rt::Mouse::up).connect(listeners, [this] { showFrame("stand"); });
}

void QX_GravityButton::press() {
    if (!isEnabled_) return;
    rt::engine().tick.connect(watcher_, this, &QX_GravityButton::watchFlip);
    showFrame("press");
    Sounds::playSound("SndButton", 0.5);
    isEnabled_ = false;
    isUp_ = !isUp_;
    mc_->gotoAndPlay(isUp_ ? "up" : "down");
    level.onGravityButtonPress();
}

void QX_GravityButton::watchFlip() {
    // The watcher lives only from a press to this label. Ending it here leaves the next press with
    // a single watcher to connect.
    if (mc_->currentLabel() != "endUp" && mc_->currentLabel() != "endDown") return;
    isEnabled_ = true;
    watcher_.end();
}

void QX_GravityButton::showFrame(std::string_view label) {
    const rt::ClipPtr frame = mc_->clip("frameMc");
    if (frame->currentLabel() != label) frame->gotoAndStop(label);
}

} // namespace game
