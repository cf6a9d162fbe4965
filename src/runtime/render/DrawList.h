#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/PixelRect.h"

#include <functional>

namespace rt {

/// A rounded or turned crop in canvas terms, within such crops round it.
struct CanvasCrop {
    Crop shape;
    Matrix transform;
    std::shared_ptr<const CanvasCrop> outer;
    std::uint64_t fingerprint;
};

/// One thing to paint: a piece of art, or a layer of such things that is filtered or faded as a whole.
struct DrawItem {
    /// Smoothing reaches this many canvas pixels past a picture's bounds.
    static constexpr double smoothingReach = 2;

    std::shared_ptr<const Artwork> artwork;
    Matrix transform;
    Color ink;

    std::vector<DrawItem> layer;
    std::vector<Filter> filters;

    double alpha = 1;
    std::shared_ptr<const CanvasCrop> crop;
    /// Nothing of the item is painted outside these: an upright crop needs no more.
    PixelRect bounds;
    /// Items with the same content look the same, alpha aside.
    std::uint64_t content = 0;

    bool isRaster() const { return artwork && artwork->technique() != Artwork::Technique::vector; }
};

/// The canvas as a flat list, the lowest first.
using DrawList = std::vector<DrawItem>;

/// What the tree under `root` shows on `canvas`.
DrawList recordDrawList(const DisplayObject& root, const Matrix& toCanvas, const Rect& canvas);

/// Where an item paints every pixel opaquely, if anywhere.
using OpaquePart = std::function<PixelRect(const DrawItem&)>;

/// Rectangles that cover every pixel in which the two lists may differ. Where an item that is in both lists hides
/// what lies under it, and nothing above it there changed, nothing changed.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, const OpaquePart& opaquePart);

} // namespace rt
