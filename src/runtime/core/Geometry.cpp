/*
 * Does the arithmetic of rectangles and affine matrices. A matrix takes (x, y) to (a*x + c*y + tx,
 * b*x + d*y + ty), and the order of the fields in each result rests on that.
 */
#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, not even its position, so a union can be gathered starting
    // from an empty one.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.isEmpty() ? Rect{} : common;
}

Point Rect::clamp(Point p) const {
    return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))};
}

// Scales first, then turns, then moves: with 90 degrees and scales 2 and 1, (1, 0) lands 2 below
// `position` where y points down.
Matrix Matrix::placement(Point position, double degrees, double scaleX, double scaleY) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

// Gives the upright box around the transformed rectangle: a quarter turn makes 4 by 2 into 2 by 4.
Rect Matrix::apply(const Rect& rect) const {
    // The size is worked out apart from the position, so that a declared size reads back exactly.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    const Point centre = apply(rect.centre());
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Matrix::isInvertible() const {
    const double determinant = a * d - b * c;
    // One infinite or NaN term spoils the whole sum, so a single test covers them all.
    return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-9;
}

Matrix Matrix::inverted() const {
    // Callers that must tell this default from a real inverse have to ask isInvertible first.
    if (!isInvertible()) return {};
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Point Matrix::magnification() const {
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

double Matrix::largestStretch() const {
    // The larger singular value, from the trace and determinant of the matrix times its transpose.
    const double sum = a * a + b * b + c * c + d * d;
    // Scales of 3 and 2 give a sum of 13 and a determinant of 6; the inner root is 5, and half of
    // 18 is 9, so the stretch is 3. The max keeps a rounding error below zero from turning into
    // NaN.
    const double determinant = a * d - b * c;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
}

// The product applies `inner` first, then `outer`, so swapping them changes the result.
Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace rt
