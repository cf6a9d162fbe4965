/*
 * Sorts a raster's pixels into squares once, so that later questions about an area read a few
 * squares instead of many pixels. The constructor fills the grid, and isOpaque looks up the
 * squares that an area touches. An opaque area that touches a partial square counts as not opaque.
 */
#include "runtime/render/Coverage.h"

#include <algorithm>
#include <span>

namespace rt {

Coverage::Coverage(cairo_surface_t* image, const PixelRect& area) : area_(area) {
    // Cairo may hold drawing back, and the pixels read below could be stale without this.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image) / static_cast<int>(sizeof(std::uint32_t));
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    // Rounded up: 40 pixels take 3 columns, of which the last holds only 8.
    columns_ = (width + side - 1) / side;
    const int rows = (height + side - 1) / side;
    // Each square starts out as both empty and opaque, and each pixel rules out what it is not.
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(columns_) * rows, 0);
    std::vector<std::uint8_t> seeThrough(painted.size(), 0);
    for (int y = 0; y < height; ++y) {
        const std::span row(pixels + static_cast<std::ptrdiff_t>(y) * stride, width);
        const std::size_t first = static_cast<std::size_t>(y / side) * columns_;
        for (int x = 0; x < width; ++x) {
            painted[first + x / side] |= row[x] != 0;
            seeThrough[first + x / side] |= row[x] >> 24 != 0xFF;
        }
    }
    squares_.resize(painted.size());
    for (std::size_t index = 0; index < squares_.size(); ++index) {
        squares_[index] = !painted[index] ? Square::empty : seeThrough[index] ? Square::partial : Square::opaque;
    }
}

Coverage::Span Coverage::squaresOf(const PixelRect& inside) const {
    // The far edges round up and are exclusive. With the raster at x = 100, an area from 110 to
    // 120 gives left 10 / 16 = 0 and right (20 + 15) / 16 = 2: columns 0 and 1.
    return {(inside.x - area_.x) / side, (inside.y - area_.y) / side,
            (inside.x + inside.width - area_.x + side - 1) / side,
            (inside.y + inside.height - area_.y + side - 1) / side};
}

bool Coverage::isOpaque(const PixelRect& area) const {
    if (squares_.empty() || !area_.contains(area) || area.area() == 0) return false;
    const auto [left, top, right, bottom] = squaresOf(area);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            if (at(column, row) != Square::opaque) return false;
        }
    }
    return true;
}

} // namespace rt
