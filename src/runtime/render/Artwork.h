#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

#include <atomic>
#include <cstdint>
#include <optional>

using cairo_t = struct _cairo;

namespace rt {

/// Where a piece of art leaves paint, in its own coordinates.
struct InkExtent {
    Rect box;
    /// How far from the origin, so that the art stays within a circle however it is turned.
    double reach = 0;

    InkExtent united(const InkExtent& other) const { return {box.united(other.box), std::max(reach, other.reach)}; }
};

/// Something that can be painted at any scale: a picture, a block of text, a drawing. Once it has been shown it
/// must never change, since its rasters are kept under its `id`.
class Artwork {
public:
    /// How the renderer does best to get it on the canvas.
    enum class Technique { none, raster, rasterOnWholePixels, vector };

    Artwork() = default;
    Artwork(const Artwork&) {}
    Artwork& operator=(const Artwork&) = delete;
    virtual ~Artwork() = default;

    std::uint64_t id() const { return id_; }

    /// Nothing is painted outside these.
    virtual Rect bounds() const = 0;
    /// Whether it takes the pointer at that point.
    virtual bool covers(Point point) const { return bounds().contains(point); }
    virtual void paint(cairo_t* context, Color ink) const = 0;
    virtual bool usesInk() const { return false; }
    /// Whether `paint` may run on another thread, beside that of other art.
    virtual bool isThreadSafe() const { return true; }
    /// How few pixels it may be painted with.
    enum class Detail {
        full,
        /// Art without edges loses nothing when it is painted with far fewer pixels and stretched.
        soft,
        /// Art of one colour, or nearly, is kept with far fewer pixels and smoothed up to size as it is drawn.
        flat,
    };
    virtual Detail detail() const { return Detail::full; }
    virtual Technique technique() const { return Technique::raster; }

    /// Where its rasters have shown ink, once it has been rastered; often much less than `bounds`, which frame a
    /// turned picture loosely. Only the thread that draws may call these.
    const std::optional<InkExtent>& inkExtent() const { return inkExtent_; }
    void noteInk(const InkExtent& ink) const { inkExtent_ = inkExtent_ ? inkExtent_->united(ink) : ink; }

private:
    static inline std::atomic_uint64_t lastId_ = 0;
    std::uint64_t id_ = ++lastId_;
    /// Learnt from the pixels, so it changes nothing that is painted.
    mutable std::optional<InkExtent> inkExtent_;
};

} // namespace rt
