#pragma once

#include "runtime/display/Container.h"

namespace rt {

/// A snapshot: how a rectangle of a display object looked at one moment, with that rectangle's top left corner at
/// the origin. It remembers pictures and not pixels, so it costs little and is sharp at any window size.
/// A bitmap of a bitmap copies a band of it. Its children are its own business.
class Bitmap : public Container {
public:
    /// `area` is in the coordinates of `source`, whose own pose and visibility do not count.
    Bitmap(const DisplayObject& source, const Rect& area);

    Rect localBounds() const override { return crop->rect; }
    bool covers(Point local) const override { return crop->rect.contains(local); }
};

} // namespace rt
