#pragma once

#include "runtime/core/Color.h"

#include <array>
#include <variant>

namespace rt {

/// A halo behind an object, in the shape of its blurred silhouette. Sizes are stage pixels.
struct GlowFilter {
    Color color{};
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    /// How many times the silhouette is blurred.
    int quality = 1;
};

/// Four rows, for red, green, blue and alpha, of four factors and an offset on the 0 to 255 scale.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{};

    /// Multiplies red, green and blue by a factor each, and adds `offset` to all three.
    static ColorMatrixFilter scaling(double red, double green, double blue, double offset = 0) {
        return {{red, 0, 0, 0, offset, 0, green, 0, 0, offset, 0, 0, blue, 0, offset, 0, 0, 0, 1, 0}};
    }
};

using Filter = std::variant<GlowFilter, ColorMatrixFilter>;

/// Factors on an object's colour channels; above 1 they brighten.
struct ColorMultiplier {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const ColorMultiplier&) const = default;
};

} // namespace rt
