#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// Makes a clip show the render quality, and cycle it on a click, for as long as this object lasts.
class QualityButton {
public:
    /// With `dropOnLevelStop` the clip no longer follows the setting once the running level has stopped.
    explicit QualityButton(rt::ClipPtr clip, bool dropOnLevelStop = false);

private:
    void redraw();

    rt::ClipPtr clip_;
    rt::Scope clicks_;
    rt::Scope subscriptions_;
};

} // namespace game
