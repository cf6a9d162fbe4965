#pragma once

#include "runtime/display/DisplayObject.h"

namespace game {

/// Tracks the pointer for dragging bodies. A release away from what was pressed is noticed at the next move.
class Input {
public:
    /// `origin` must outlive the tracker.
    explicit Input(const rt::DisplayObject& origin);

    /// Stage pixels, less the origin's position.
    rt::Point mouse;
    bool mouseDown;

private:
    rt::Scope listeners_;
};

} // namespace game
