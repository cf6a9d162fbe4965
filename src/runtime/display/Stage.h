#pragma once

#include "runtime/display/Container.h"

namespace rt {

enum class Quality { low, medium, high };

/// The root of the display tree. Every mouse event bubbles up to it, and it hears every key.
class Stage : public Container {
public:
    static constexpr Rect area{0, 0, 640, 520};

    Quality quality = Quality::high;

    Signal<const KeyEvent&> keyDown;
    /// The pointer has left the window.
    Signal<> mouseLeave;

    /// Who has the keyboard focus: the stage, one of its objects, or nobody. Keys reach `keyDown` in every case.
    std::weak_ptr<DisplayObject> focus;

    bool isMouseTarget() const override { return true; }
};

} // namespace rt
