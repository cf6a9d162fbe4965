#pragma once

namespace rt {

/// A vector of the physics world: metres, or metres a second, and so on. Pixels are a `Point`.
struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec&) const = default;
};

} // namespace rt
