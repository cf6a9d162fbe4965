#pragma once

#include "runtime/render/PixelRect.h"

using cairo_surface_t = struct _cairo_surface;

namespace rt {

/// Lays `source`, smoothly turned and scaled by `toTarget`, over `area` of `target`. Both are ARGB images, and the
/// source's outermost pixels must be empty. Most of a frame is spent here: Cairo does the same several times slower.
void blitTransformed(cairo_surface_t* source, const Matrix& toTarget, double alpha, cairo_surface_t* target,
                     const PixelRect& area);

} // namespace rt
