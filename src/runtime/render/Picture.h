#pragma once

#include "runtime/render/Artwork.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// An SVG picture with declared bounds. Its document is made only when it is painted, and is not kept.
class Picture : public Artwork {
public:
    Picture(const Rect& bounds, std::function<std::string()> makeDocument, Detail detail = Detail::full)
        : bounds_(bounds), detail_(detail), makeDocument_(std::move(makeDocument)) {}

    Rect bounds() const override { return bounds_; }
    /// True where the picture is at least a quarter opaque, judged at a scale of its own and not the window's.
    bool covers(Point point) const override;
    /// Throws Error when the document is faulty.
    void paint(cairo_t* context, Color ink) const override;
    bool usesInk() const override;
    Detail detail() const override { return detail_; }

private:
    struct HitMask {
        double scale;
        int width;
        std::vector<bool> isSolid;
    };

    HitMask makeHitMask() const;

    Rect bounds_;
    Detail detail_;
    std::function<std::string()> makeDocument_;
    mutable std::optional<bool> usesInk_;
    mutable std::optional<HitMask> hitMask_;
};

} // namespace rt
