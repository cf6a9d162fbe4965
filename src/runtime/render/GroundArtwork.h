#pragma once

#include "runtime/render/Artwork.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

/// Pieces of ground melted into one outlined shape, with a trim along each edge that no other piece covers.
class GroundArtwork : public Artwork {
public:
    /// A convex piece, its corners running clockwise.
    struct Piece {
        std::vector<Point> corners;
        bool isRound = false;
    };

    struct Style {
        /// Each may be null.
        std::shared_ptr<const Artwork> floor, ceiling, wall;
        double cornerRadius = 0;
        Color outline;
        /// Makes the picture that fills those bounds with the ground's paint.
        std::function<std::shared_ptr<const Artwork>(const Rect&)> makeFilling;
    };

    GroundArtwork(std::vector<Piece> pieces, Style style);

    Rect bounds() const override { return bounds_; }
    bool covers(Point point) const override;
    void paint(cairo_t* context, Color ink) const override;

private:
    /// An open stretch of an edge. The trim starts `phase` pixels into its pattern.
    struct Run {
        Point start;
        Point direction;
        double length;
        double phase;
    };

    void addOutline(cairo_t* context) const;
    std::vector<Run> openRuns() const;
    const Artwork* trimOf(const Run& run) const;
    void paintTrim(cairo_t* context, const Artwork& trim, const std::vector<Run>& runs) const;

    std::vector<Piece> pieces_;
    Style style_;
    Rect bounds_;
};

} // namespace rt
