#pragma once

#include "runtime/display/DisplayObject.h"

namespace game {

/// Tracks the pointer for dragging bodies. A release away from what was pressed is noticed at the next move.
class Input {
public:
    /// `origin` must outlive the tracker.
    explicit Input(const rt::DisplayObject& origin);

    /// Stage pixels, less the origin's position.
    double mouseX = 0;
    double mouseY = 0;
    bool mouseDown;

private:
    void moveTo(rt::Point position);

    rt::Scope listeners_;
};

} // namespace game
