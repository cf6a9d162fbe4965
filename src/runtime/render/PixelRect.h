#pragma once

#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

/// The whole pixel nearest to a coordinate. Halves go up whatever the sign, so that a picture put on whole pixels and
/// the crop round it, which lie on either side of zero, are moved alike.
inline int nearestPixel(double coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5));
}

/// A rectangle of whole pixels of the canvas.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The pixels that `rect` touches.
    static PixelRect around(const Rect& rect) {
        const double left = std::floor(rect.x);
        const double top = std::floor(rect.y);
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::ceil(rect.right()) - left),
                static_cast<int>(std::ceil(rect.bottom()) - top)};
    }

    Rect toRect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    int area() const { return width * height; }
    bool overlaps(const PixelRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    PixelRect intersected(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        if (!overlaps(other)) return {};
        return {left, top, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - top};
    }
    PixelRect united(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - top};
    }
};

/// Takes `hole` out of the parts, which do not overlap.
inline void carve(std::vector<PixelRect>& parts, const PixelRect& hole) {
    if (hole.area() == 0) return;
    std::vector<PixelRect> kept;
    for (const PixelRect& part : parts) {
        const PixelRect cut = part.intersected(hole);
        if (cut.area() == 0) {
            kept.push_back(part);
            continue;
        }
        const int cutBottom = cut.y + cut.height;
        const PixelRect pieces[] = {
            {part.x, part.y, part.width, cut.y - part.y},
            {part.x, cutBottom, part.width, part.y + part.height - cutBottom},
            {part.x, cut.y, cut.x - part.x, cut.height},
            {cut.x + cut.width, cut.y, part.x + part.width - cut.x - cut.width, cut.height},
        };
        for (const PixelRect& piece : pieces) {
            if (piece.width > 0 && piece.height > 0) kept.push_back(piece);
        }
    }
    parts = std::move(kept);
}

} // namespace rt
