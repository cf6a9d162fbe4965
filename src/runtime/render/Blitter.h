#pragma once

#include "runtime/render/Cairo.h"
#include "runtime/render/PixelRect.h"

namespace rt {

/// An ARGB image, and the pixels of the canvas or of a picture that it stands for.
struct PlacedImage {
    cairo_surface_t* surface;
    PixelRect area;
};

// Most of a frame is spent in these, which are several times faster than Cairo on small areas.
// They touch only `area`, which must lie within the target's.

/// The instructions that the blending is done with. Wide vectors give the same pixels sooner, where the processor has
/// them; elsewhere they are narrow.
enum class Vectors { narrow, wide };

/// The widest that this processor has.
Vectors widestVectors();

/// Puts `source` in place of `target`, pixel for pixel: as laying it over does, where it is opaque.
void copy(const PlacedImage& source, const PlacedImage& target, const PixelRect& area);

/// Lays `source` over `target`, pixel for pixel.
void blit(const PlacedImage& source, double alpha, const PlacedImage& target, const PixelRect& area,
          Vectors vectors = widestVectors());

/// Lays `source`, smoothly turned and scaled by `toTarget`, over `target`. Its outermost pixels must be empty.
void blitTransformed(const PlacedImage& source, const Matrix& toTarget, double alpha, const PlacedImage& target,
                     const PixelRect& area, Vectors vectors = widestVectors());

} // namespace rt
