#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/Cairo.h"
#include "runtime/render/PixelRect.h"

#include <unordered_map>

namespace rt {

/// A piece of art as pixels.
struct Raster {
    Surface image;
    /// Where the image lies when the art's origin is at 0, 0.
    PixelRect area;
};

/// Keeps rasters of one quality within a budget of memory, forgetting those that were used longest ago.
class RasterCache {
public:
    RasterCache(std::size_t budgetBytes, Quality quality) : budget_(budgetBytes), quality_(quality) {}

    /// `scale` is pixels to a unit of the art along each axis; a negative one mirrors. Good until the next `trim`.
    const Raster& get(const Artwork& artwork, Point scale, Color ink);

    /// Ends a frame. What was used in it is kept even when it is over the budget.
    void trim();

private:
    struct Entry {
        Raster raster;
        std::uint64_t lastUse;
    };

    Raster rasterise(const Artwork& artwork, Point scale, Color ink) const;

    std::size_t budget_;
    Quality quality_;
    std::size_t bytes_ = 0;
    std::uint64_t now_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace rt
