#pragma once

#include "runtime/render/DrawList.h"
#include "runtime/render/RasterCache.h"

#include <span>

namespace rt {

/// Paints draw lists at one scale and quality, from cached rasters wherever it can.
class Painter {
public:
    Painter(double scale, Quality quality, std::size_t spareBytes)
        : scale_(scale), quality_(quality), rasters_(spareBytes, quality) {}

    Quality quality() const { return quality_; }

    /// Has the rasters made that painting those areas will need.
    void prepare(const DrawList& list, const std::vector<PixelRect>& areas);

    /// Paints `area` of the canvas anew.
    void repaint(cairo_t* canvas, const DrawList& list, const PixelRect& area);

    /// Ends a frame, and forgets the layers that `shown` no longer holds.
    void finishFrame(const DrawList& shown);

private:
    /// The raster from which an item is painted, and whether it is copied pixel for pixel.
    struct Plan {
        RasterRequest request;
        bool isCopied;
    };

    Plan planFor(const DrawItem& item) const;
    void collectRequests(const DrawItem& item, std::vector<RasterRequest>& requests) const;
    bool hides(const DrawItem& item, const PixelRect& area);
    void paint(cairo_t* context, std::span<const DrawItem> items, const PixelRect& area);
    void paintItem(cairo_t* context, const DrawItem& item, const PixelRect& area);
    cairo_surface_t* layerImage(const DrawItem& item);

    double scale_;
    Quality quality_;
    RasterCache rasters_;
    std::unordered_map<std::uint64_t, Surface> layers_;
};

} // namespace rt
