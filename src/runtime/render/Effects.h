#pragma once

#include "runtime/display/Filters.h"

using cairo_surface_t = struct _cairo_surface;

namespace rt {

class Fingerprint;

/// How many canvas pixels the filter spreads beyond what it is applied to.
double reachOf(const Filter& filter, double scale);

void addTo(Fingerprint& fingerprint, const Filter& filter);

/// Filters an ARGB image in place. `scale` is its pixels to a stage pixel.
void applyFilter(cairo_surface_t* image, const Filter& filter, double scale);

} // namespace rt
