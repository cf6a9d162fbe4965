#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// Makes a clip show whether sound and music are on, and switch them on a click, for as long as this object lasts.
class SoundButton {
public:
    /// With `dropOnLevelStop` the clip no longer follows the setting once the running level has stopped.
    SoundButton(rt::ClipPtr clip, std::string type, bool dropOnLevelStop = false);

private:
    void redraw();

    rt::ClipPtr clip_;
    std::string type_;
    rt::Scope clicks_;
    rt::Scope subscriptions_;
};

} // namespace game
