#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/Cairo.h"
#include "runtime/render/Coverage.h"
#include "runtime/render/PixelRect.h"

namespace rt {

struct RasterRequest {
    const Artwork* artwork;
    /// Pixels to a unit of the art along each axis; a negative one mirrors.
    Point scale;
    Color ink;
};

/// A piece of art as pixels, with an empty margin one pixel wide.
struct Raster {
    Surface image;
    /// Where the image lies when the art's origin is at 0, 0.
    PixelRect area;
    /// The part of `area` that nothing shows through, if that is nearly all of it.
    PixelRect opaqueArea{};
    /// In the art's coordinates.
    InkExtent ink{};
    /// Of a large raster, in the coordinates of `area`.
    Coverage coverage{};

    /// Throws Error when the art cannot be painted. A large raster may be painted in up to `bandsAllowed` bands side
    /// by side: that is sooner, but costs more, since each band reads all of the art.
    static Raster of(const RasterRequest& request, Quality quality, int bandsAllowed);
};

} // namespace rt
