/*
 * Keeps figures in one list that serves both painting and hit testing. add() widens the bounds
 * with each figure, covers() uses those bounds to turn distant points away early, and paint()
 * replays the list through cairo in the order of adding.
 */
#include "runtime/render/Drawing.h"

#include "runtime/render/Cairo.h"

#include <cmath>
#include <numbers>

namespace rt {

// Counts the edges that a ray to the right of the point crosses; an odd count means inside. In a
// square from 0 to 10, the point (5, 5) has only the edge at x = 10 to its right, so it is inside.
bool polygonContains(const std::vector<Point>& corners, Point point) {
    bool isInside = false;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point from = corners[index];
        const Point to = corners[(index + 1) % corners.size()];
        // Skips edges that do not span the point's height. Level edges go too, so the division
        // below never has a zero divisor, and a corner shared by two edges is not counted twice.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
    }
    return isInside;
}

void Drawing::add(Figure figure) {
    if (figure.points.empty()) return;
    const auto [left, right] = std::ranges::minmax(figure.points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(figure.points, {}, &Point::y);
    const double margin = figure.radius + (figure.pen.line ? figure.pen.lineWidth / 2 : 0);
    bounds_ = bounds_.united(Rect{left.x, top.y, right.x - left.x, bottom.y - top.y}.grown(margin));
    isSeen_ = isSeen_ || figure.pen.line || (figure.pen.fill && figure.pen.fill->alpha > 0);
    figures_.push_back(std::move(figure));
}

bool Drawing::covers(Point point) const {
    return bounds_.contains(point) && std::ranges::any_of(figures_, [&](const Figure& figure) {
               // A line alone cannot be hit. A fill counts even at alpha 0, which gives an
               // invisible figure a hit area.
               if (!figure.pen.fill) return false;
               const Point offset = point - figure.points.front();
               return figure.radius > 0 ? std::hypot(offset.x, offset.y) <= figure.radius
                                        : polygonContains(figure.points, point);
           });
}

void Drawing::paint(cairo_t* context, Color) const {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [points, radius, isClosed, pen] : figures_) {
        if (radius > 0) {
            cairo_arc(context, points.front().x, points.front().y, radius, 0, 2 * std::numbers::pi);
        } else {
            for (const Point& point : points) cairo_line_to(context, point.x, point.y);
        }
        if (isClosed) cairo_close_path(context);
        if (pen.fill && pen.fill->alpha > 0) {
            setSource(context, *pen.fill);
            cairo_fill_preserve(context);
        }
        if (pen.line) {
            setSource(context, *pen.line);
            cairo_set_line_width(context, pen.lineWidth);
            cairo_stroke_preserve(context);
        }
        // The preserving calls leave the path in place for the line; without this reset the next
        // figure would be joined to it.
        cairo_new_path(context);
    }
}

} // namespace rt
