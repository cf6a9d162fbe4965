#pragma once

#include "game/levels/Device.h"
#include "runtime/display/Clip.h"

namespace game {

/// The button that flips the level's gravity. It takes no press until its last flip has been played out.
class QX_GravityButton : public Device {
public:
    QX_GravityButton(GameLevel& level, rt::ClipPtr clip);

private:
    void press();
    void watchFlip();
    void showFrame(std::string_view label);
    void removeListeners() override { watcher_.end(); }

    rt::ClipPtr mc_;
    bool isUp_ = false;
    bool isEnabled_ = true;
    rt::Scope watcher_;
};

} // namespace game
