#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

class Drawing;

/// How a figure is painted. A fill takes the pointer even at alpha 0; a line never does.
struct Pen {
    std::optional<Color> fill{};
    std::optional<Color> line{};
    double lineWidth = 1;
};

/// Figures that the code draws.
class Shape : public DisplayObject {
public:
    void clear() { drawing_.reset(); }
    void drawLine(Point from, Point to, const Pen& pen) { drawPolyline({from, to}, pen); }
    void drawPolyline(std::vector<Point> points, const Pen& pen);
    void drawPolygon(std::vector<Point> corners, const Pen& pen);
    void drawRect(const Rect& rect, const Pen& pen);
    void drawCircle(Point centre, double radius, const Pen& pen);

    std::shared_ptr<const Artwork> artwork() const override;

private:
    Drawing& editDrawing();

    std::shared_ptr<Drawing> drawing_;
};

} // namespace rt
