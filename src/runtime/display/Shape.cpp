/*
 * Each drawing call adds one figure to a shared Drawing, which artwork() hands out and editDrawing
 * creates or copies when needed.
 */
#include "runtime/display/Shape.h"

#include "runtime/render/Drawing.h"

namespace rt {

void Shape::drawPolyline(std::vector<Point> points, const Pen& pen) {
    editDrawing().add({.points = std::move(points), .isClosed = false, .pen = pen});
}

void Shape::drawPolygon(std::vector<Point> corners, const Pen& pen) {
    editDrawing().add({.points = std::move(corners), .pen = pen});
}

void Shape::drawRect(const Rect& rect, const Pen& pen) {
    drawPolygon({{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}},
                pen);
}

void Shape::drawCircle(Point centre, double radius, const Pen& pen) {
    // A circle is a single point with a radius.
    editDrawing().add({.points = {centre}, .radius = radius, .pen = pen});
}

// Null until something is drawn, and again after clear().
std::shared_ptr<const Artwork> Shape::artwork() const {
    return drawing_;
}

// The use count is 0 before the first figure and above 1 while somebody holds artwork(); both
// cases get a new Drawing.
Drawing& Shape::editDrawing() {
    // A drawing that the renderer or a snapshot still holds must stay as it is.
    if (drawing_.use_count() != 1)
        drawing_ = drawing_ ? std::make_shared<Drawing>(*drawing_) : std::make_shared<Drawing>();
    return *drawing_;
}

} // namespace rt
