/*
 * Paints overlapping pieces of ground as one shape. The outline goes down first and the filling
 * covers its inner half, along with any lines inside the ground; trims follow along the edges that
 * are open. Whether an edge or corner is open is found by probing just outside it with covers().
 * The corners must run clockwise, as outward directions, the choice of trim and the way a trim
 * faces all follow from that.
 */
#include "runtime/render/GroundArtwork.h"

#include "runtime/render/Cairo.h"
#include "runtime/render/Drawing.h"

#include <cmath>

namespace rt {
namespace {

/// Half of the line is covered by the filling.
constexpr double outlineWidth = 4;
/// How far beside an edge another piece is looked for.
constexpr double probe = 0.75;

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

// The vector must have a length, so neighbouring corners of a piece may not coincide.
Point unit(Point vector) {
    return vector * (1 / lengthOf(vector));
}

// With y pointing down, an edge running right, (1, 0), gives (0, -1), which is up and out of a
// clockwise piece.
Point outwardOf(Point direction) {
    return {direction.y, -direction.x};
}

} // namespace

GroundArtwork::GroundArtwork(std::vector<Piece> pieces, Style style)
    : pieces_(std::move(pieces)), style_(std::move(style)) {
    // Trims reach out of the ground by the part of them above y = 0. One whose bounds start at -10
    // widens the ground's bounds by 10 on each side.
    double overhang = outlineWidth;
    for (const auto& trim : {style_.floor, style_.ceiling, style_.wall}) {
        if (trim) overhang = std::max(overhang, -trim->bounds().y);
    }
    for (const Piece& piece : pieces_) {
        for (const Point& corner : piece.corners)
            bounds_ = bounds_.united(Rect{corner.x, corner.y, 0, 0}.grown(overhang));
    }
}

bool GroundArtwork::covers(Point point) const {
    return std::ranges::any_of(pieces_, [&](const Piece& piece) { return polygonContains(piece.corners, point); });
}

void GroundArtwork::paint(cairo_t* context, Color ink) const {
    const SavedState saved(context);
    addOutline(context);
    setSource(context, style_.outline);
    cairo_set_line_width(context, outlineWidth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);

    // The filling is painted apart and then used as the source, so that only what lies within the
    // outline reaches the canvas.
    cairo_push_group(context);
    style_.makeFilling(bounds_)->paint(context, ink);
    cairo_pop_group_to_source(context);
    // The stroke used up the path, so it is built anew.
    addOutline(context);
    cairo_fill(context);

    const auto runs = openRuns();
    // Starting with null lets one test skip both missing trims and those already painted. A trim
    // that serves two kinds of edge is painted once, as paintTrim() handles all of its runs
    // together.
    std::vector<const Artwork*> painted{nullptr};
    for (const Artwork* trim : {style_.wall.get(), style_.ceiling.get(), style_.floor.get()}) {
        if (std::ranges::find(painted, trim) != painted.end()) continue;
        painted.push_back(trim);
        paintTrim(context, *trim, runs);
    }
}

void GroundArtwork::addOutline(cairo_t* context) const {
    for (const auto& [corners, isRound] : pieces_) {
        // Keeps a piece from being joined by a line to the one before.
        cairo_new_sub_path(context);
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Point corner = corners[index];
            const Point in = corner - corners[(index + corners.size() - 1) % corners.size()];
            const Point out = corners[(index + 1) % corners.size()] - corner;
            // Probes beside both edges, a little way from the corner. If another piece lies at
            // either spot the corner stays sharp, as rounding it would leave a notch where the
            // pieces meet.
            const bool isOpen = !covers(corner + (outwardOf(unit(in)) - unit(in)) * probe) &&
                                !covers(corner + (outwardOf(unit(out)) + unit(out)) * probe);
            const double wanted = isRound ? lengthOf(in) : isOpen ? style_.cornerRadius : 0;
            // Half an edge is the most a corner may take, so two corners never overlap: edges of
            // 10 and 30 limit a radius of 8 to 5. A round piece asks for more than it can get, so
            // its curves use up the shorter edge at each corner.
            const double radius = std::min({wanted, lengthOf(in) / 2, lengthOf(out) / 2});

            const Point from = corner - unit(in) * radius;
            const Point to = corner + unit(out) * radius;
            // Both handles lie on the edges, so the curve runs smoothly into them.
            const Point handle1 = corner - unit(in) * (radius * 0.42);
            const Point handle2 = corner + unit(out) * (radius * 0.42);
            cairo_line_to(context, from.x, from.y);
            if (radius > 0) cairo_curve_to(context, handle1.x, handle1.y, handle2.x, handle2.y, to.x, to.y);
        }
        cairo_close_path(context);
    }
}

// Walks each edge in short steps and joins neighbouring open steps into runs. A run never goes
// round a corner, since every edge starts afresh.
std::vector<GroundArtwork::Run> GroundArtwork::openRuns() const {
    std::vector<Run> runs;
    for (const auto& [corners, isRound] : pieces_) {
        double travelled = 0;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Point start = corners[index];
            const Point edge = corners[(index + 1) % corners.size()] - start;
            const Point direction = unit(edge);
            // On straight edges the pattern is tied to the stage, so that it runs on from piece to piece.
            const double phase = isRound ? travelled : start.x * direction.x + start.y * direction.y;
            // Steps are at most one unit long and fill the edge exactly: a length of 10.5 gives 11
            // steps of about 0.95.
            const int steps = static_cast<int>(std::ceil(lengthOf(edge)));
            const double step = lengthOf(edge) / steps;
            bool wasOpen = false;
            for (int taken = 0; taken < steps; ++taken) {
                // Looks from the middle of the step, far enough out that the piece itself does not
                // count as cover.
                const bool isOpen = !covers(start + direction * ((taken + 0.5) * step) + outwardOf(direction) * probe);
                if (isOpen && !wasOpen)
                    runs.push_back({start + direction * (taken * step), direction, 0, phase + taken * step});
                if (isOpen) runs.back().length += step;
                wasOpen = isOpen;
            }
            // Round pieces carry their pattern on from edge to edge by the distance covered so
            // far.
            travelled += lengthOf(edge);
        }
    }
    return runs;
}

// As pieces run clockwise, edges heading right are floors and those heading left are ceilings. The
// limit of 0.5 lies at 60 degrees from level; anything as steep or steeper is a wall.
const Artwork* GroundArtwork::trimOf(const Run& run) const {
    constexpr double steepest = 0.5;
    return (run.direction.x > steepest    ? style_.floor
            : run.direction.x < -steepest ? style_.ceiling
                                          : style_.wall)
        .get();
}

void GroundArtwork::paintTrim(cairo_t* context, const Artwork& trim, const std::vector<Run>& runs) const {
    // The trim is drawn once, a whole number of pixels wide, and then repeated.
    Point pixel{1, 0};
    // The length of this vector is the number of device pixels to a unit, whatever the turn of the
    // context.
    cairo_user_to_device_distance(context, &pixel.x, &pixel.y);
    const Rect tile = trim.bounds();
    // The scale follows from the rounded width, so that repeats meet without a seam: a tile 10
    // wide at 1.26 pixels to a unit becomes 13 pixels at a scale of 1.3.
    const int width = std::max(1, static_cast<int>(std::lround(tile.width * lengthOf(pixel))));
    const double scale = width / tile.width;
    // Leaves an empty row above the art, as the extra 1 in the height does below, because the
    // repeat also runs vertically and smoothing would mix the art's top and bottom.
    const double top = std::floor(tile.y * scale) - 1;
    const Surface surface = makeSurface(width, static_cast<int>(std::ceil(tile.bottom() * scale - top)) + 1);
    const Matrix toTile{scale, 0, 0, scale, -tile.x * scale, -top};
    {
        const Context tileContext(cairo_create(surface.get()));
        transform(tileContext.get(), toTile);
        trim.paint(tileContext.get(), {});
    }

    const auto paintBand = [&](double from, double to, double overlap) {
        for (const Run& run : runs) {
            if (trimOf(run) != &trim) continue;
            const SavedState saved(context);
            // Turns the axes so that x runs along the edge and y points into the ground.
            transform(context,
                      {run.direction.x, run.direction.y, -run.direction.y, run.direction.x, run.start.x, run.start.y});
            cairo_set_source_surface(context, surface.get(), 0, 0);
            // A pattern's matrix leads from the drawing to the surface, so the start of the run
            // reads the tile at its phase.
            const cairo_matrix_t matrix = toCairo(toTile * Matrix::translation({run.phase, 0}));
            cairo_pattern_set_matrix(cairo_get_source(context), &matrix);
            cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
            cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
            addRectangle(context, {-overlap, from, run.length + 2 * overlap, to - from});
            cairo_fill(context);
        }
    };
    // What overhangs the edge stays as it is; the rest is cut to the ground.
    if (tile.y < 0) paintBand(tile.y, 0, 0);
    cairo_push_group(context);
    // Starts up to one unit above the edge and runs on past both ends, which closes gaps to the
    // band above and to neighbouring runs; the outline then cuts off the excess.
    paintBand(std::max(tile.y, -1.0), tile.bottom(), probe);
    cairo_pop_group_to_source(context);
    addOutline(context);
    cairo_fill(context);
}

} // namespace rt
