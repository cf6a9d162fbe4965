#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/PixelRect.h"

namespace rt {

/// A crop in canvas terms, within the crops round it.
struct CanvasCrop {
    Crop shape;
    Matrix transform;
    std::shared_ptr<const CanvasCrop> outer;
    Rect bounds;
    std::uint64_t fingerprint;
};

/// One thing to paint: a piece of art, or a layer of such things that is filtered or faded as a whole.
struct DrawItem {
    std::shared_ptr<const Artwork> artwork;
    Matrix transform;
    Color ink;

    std::vector<DrawItem> layer;
    std::vector<Filter> filters;

    double alpha = 1;
    std::shared_ptr<const CanvasCrop> crop;
    PixelRect bounds;
    /// Items with the same content look the same, alpha aside.
    std::uint64_t content = 0;
};

/// The canvas as a flat list, the lowest first.
using DrawList = std::vector<DrawItem>;

/// What the tree under `root` shows on `canvas`.
DrawList recordDrawList(const DisplayObject& root, const Matrix& toCanvas, const Rect& canvas);

/// Rectangles that cover every pixel in which the two lists may differ.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after);

} // namespace rt
