#pragma once

#include "runtime/render/Artwork.h"

#include <memory>
#include <optional>
#include <vector>

namespace rt {

/// Several pictures that never part, as one: a backdrop of many layers costs one raster and one copy.
class Collage : public Artwork {
public:
    struct Member {
        std::shared_ptr<const Artwork> artwork;
        Matrix transform;
        double alpha;
        std::optional<Color> ink;

        Rect bounds() const { return transform.apply(artwork->bounds()); }
    };

    /// The first is the lowest.
    explicit Collage(std::vector<Member> members);

    Rect bounds() const override { return bounds_; }
    bool covers(Point point) const override;
    void paint(cairo_t* context, Color ink) const override;
    bool usesInk() const override;

private:
    std::vector<Member> members_;
    Rect bounds_;
};

} // namespace rt
