#pragma once

namespace rt {

/// A position or an offset, in pixels.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

/// An upright rectangle, in pixels.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    /// The smallest rectangle round both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// The point of the rectangle, edges included, that is nearest to `p`.
    Point clamp(Point p) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Matrix placement(Point position, double degrees, double scaleX, double scaleY);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright bounds of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool isInvertible() const;
    /// The identity when there is no inverse.
    Matrix inverted() const;
    /// The factors by which the two axes are stretched.
    Point magnification() const;
    /// The most that any length is stretched, in whatever direction.
    double largestStretch() const;

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
};

double toRadians(double degrees);
double toDegrees(double radians);

} // namespace rt
