#pragma once

#include "runtime/display/Shape.h"
#include "runtime/render/Artwork.h"

namespace rt {

/// Whether the point lies inside the polygon.
bool polygonContains(const std::vector<Point>& corners, Point point);

/// A list of plain figures, painted in the order in which they were added.
class Drawing : public Artwork {
public:
    struct Figure {
        /// A circle has its centre as its one point.
        std::vector<Point> points;
        double radius = 0;
        bool isClosed = true;
        Pen pen;
    };

    void add(Figure figure);

    Rect bounds() const override { return bounds_; }
    bool covers(Point point) const override;
    void paint(cairo_t* context, Color ink) const override;
    Technique technique() const override { return isSeen_ ? Technique::vector : Technique::none; }

private:
    std::vector<Figure> figures_;
    Rect bounds_;
    bool isSeen_ = false;
};

} // namespace rt
