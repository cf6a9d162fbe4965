#pragma once

#include "runtime/render/Cairo.h"
#include "runtime/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace rt {

/// Which squares of a raster are empty, which are opaque, and which are neither. The large pictures of a level, such as
/// its ground, are mostly one or the other: their empty squares need not be painted, nor what lies under their opaque
/// ones. Areas are in the raster's coordinates.
class Coverage {
public:
    static constexpr int side = 16;

    /// Knows nothing: nothing is opaque, and all may be painted.
    Coverage() = default;
    /// Of the image, whose top left pixel lies at `area`'s top left.
    Coverage(cairo_surface_t* image, const PixelRect& area);

    bool isOpaque(const PixelRect& area) const;

    /// Calls `paint` with parts of `area` that together hold every painted pixel in it, and with whether all of
    /// that part is opaque.
    template <class Paint>
    void forEachPainted(const PixelRect& area, Paint paint) const {
        if (squares_.empty()) return paint(area, false);
        const PixelRect inside = area.intersected(area_);
        if (inside.area() == 0) return;
        const auto [left, top, right, bottom] = squaresOf(inside);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right;) {
                const Square kind = at(column, row);
                if (kind == Square::empty) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < right && at(column, row) == kind) ++column;
                const PixelRect run{area_.x + first * side, area_.y + row * side, (column - first) * side, side};
                paint(run.intersected(inside), kind == Square::opaque);
            }
        }
    }

private:
    enum class Square : std::uint8_t { empty, partial, opaque };
    struct Span {
        int left, top, right, bottom;
    };

    Square at(int column, int row) const { return squares_[static_cast<std::size_t>(row) * columns_ + column]; }
    /// The squares that `inside`, which lies in the raster, touches.
    Span squaresOf(const PixelRect& inside) const;

    PixelRect area_;
    int columns_ = 0;
    std::vector<Square> squares_;
};

} // namespace rt
