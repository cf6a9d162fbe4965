/*
 * Builds a still copy of a display tree by walking it recursively, sharing the artwork and copying
 * only the nodes round it. Hidden children, artwork outside the area and containers left with no
 * children are dropped on the way.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Graphic.h"
#include "runtime/render/Artwork.h"

namespace rt {
namespace {

/// A lifeless copy of what `source` shows within `area`, to which `toArea` maps it; null when that is nothing.
DisplayObjectPtr freeze(const DisplayObject& source, const Matrix& toArea, const Rect& area) {
    DisplayObjectPtr copy;
    if (const Container* container = source.asContainer()) {
        const auto holder = std::make_shared<Container>();
        for (const auto& child : container->children()) {
            const auto frozen = child->visible ? freeze(*child, toArea * child->transform(), area) : nullptr;
            if (!frozen) continue;
            // Each child keeps its own pose, while `toArea` only gathers the poses above it for
            // the bounds test.
            frozen->animateTo(child->pose());
            holder->addChild(frozen);
        }
        if (holder->numChildren() > 0) copy = holder;
    } else if (const auto artwork = source.artwork()) {
        if (!toArea.apply(artwork->bounds()).intersected(area).isEmpty()) copy = std::make_shared<Graphic>(artwork);
    }
    if (copy) {
        copy->filters = source.filters;
        copy->colorMultiplier = source.colorMultiplier;
        copy->ink = source.ink;
        copy->crop = source.crop;
    }
    return copy;
}

} // namespace

Bitmap::Bitmap(const DisplayObject& source, const Rect& area) {
    crop = Crop{.rect = {0, 0, area.width, area.height}};
    mouseChildren = false;
    if (const auto frozen = freeze(source, {}, area)) {
        // Shifts the area's corner to the origin: with `area.x` at 100, the copy sits at x -100.
        frozen->setPosition({-area.x, -area.y});
        addChild(frozen);
    }
}

} // namespace rt
