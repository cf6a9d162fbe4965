#pragma once

#include "runtime/render/Blitter.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/StampCache.h"

#include <span>

namespace rt {

/// Paints draw lists at one scale and quality, from cached pixels wherever it can.
class Painter {
public:
    /// The caches are sized by the canvas.
    Painter(double scale, Quality quality, const PixelRect& canvas);

    Quality quality() const { return quality_; }

    /// Paints those areas of the canvas anew. `list` is all that the canvas shows; call it once a frame.
    void repaint(const PlacedImage& canvas, const DrawList& list, const std::vector<PixelRect>& areas);

    /// Where the item, as it was last painted or is about to be, paints every pixel opaquely, if anywhere.
    PixelRect opaquePartOf(const DrawItem& item);

private:
    /// The raster from which an item is painted, and whether it is copied pixel for pixel.
    struct Plan {
        RasterRequest request;
        bool isCopied;
    };

    Plan planFor(const DrawItem& item) const;
    /// The rasters of all that the list shows.
    std::vector<RasterRequest> requestsOf(const DrawList& list) const;
    void collectRequests(const DrawItem& item, std::vector<RasterRequest>& requests) const;
    void repaintArea(const PlacedImage& canvas, const DrawList& list, const PixelRect& area);
    /// Fills with the backdrop what no picture copied opaquely will paint over.
    void fillBackdrop(const PlacedImage& canvas, const DrawList& list, const PixelRect& area);
    /// The raster of an item that is copied pixel for pixel at full alpha, whose opaque parts hide what lies under.
    const Raster* copiedOpaquely(const DrawItem& item);
    bool hides(const DrawItem& item, const PixelRect& area);
    void paint(std::span<const DrawItem> items, const PlacedImage& target, const PixelRect& area);
    void paintRaster(const DrawItem& item, const Plan& plan, double alpha, const PlacedImage& target,
                     const PixelRect& area);
    /// The item by itself and at full alpha, in an image of the size of its bounds.
    Surface imageOf(const DrawItem& item);
    void forgetUnshown(const DrawList& shown);

    double scale_;
    Quality quality_;
    RasterCache rasters_;
    StampCache stamps_;
    /// Of the items that cannot be painted straight from a raster, by their content.
    std::unordered_map<std::uint64_t, Surface> images_;
};

} // namespace rt
