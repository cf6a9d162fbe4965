#pragma once

#include "runtime/render/Artwork.h"

#include <vector>

namespace rt {

/// The art as a square of `side` by `side` pixels, in rows of 0xAARRGGBB that are not premultiplied.
std::vector<std::uint32_t> iconOf(const Artwork& artwork, int side);

} // namespace rt
