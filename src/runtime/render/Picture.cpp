/*
 * Draws an SVG document through librsvg and answers questions about it. The document is made anew
 * for each painting and for the search for ink. The first hit test within the bounds paints the
 * picture into a small mask, which later ones read; the ink answer is kept likewise.
 */
#include "runtime/render/Picture.h"

#include "runtime/core/Error.h"
#include "runtime/core/Trace.h"
#include "runtime/render/Cairo.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace rt {
namespace {

constexpr double largestHitMask = 160;
constexpr std::uint32_t leastSolidAlpha = 64;

[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Error(fmt::format("a picture cannot be drawn: {}", error->message));
}

} // namespace

bool Picture::covers(Point point) const {
    if (!bounds_.contains(point)) return false;
    if (!hitMask_) hitMask_ = makeHitMask();
    const auto column = static_cast<int>((point.x - bounds_.x) * hitMask_->scale);
    const auto row = static_cast<int>((point.y - bounds_.y) * hitMask_->scale);
    return hitMask_->isSolid[row * hitMask_->width + column];
}

// A picture of 640 by 320 gets the scale 0.25 and a mask of 161 by 81. The extra column and row
// keep a point on the far edge in range: 640 * 0.25 is column 160.
Picture::HitMask Picture::makeHitMask() const {
    const double scale = std::min(1.0, largestHitMask / std::max(bounds_.width, bounds_.height));
    const int width = static_cast<int>(bounds_.width * scale) + 1;
    const int height = static_cast<int>(bounds_.height * scale) + 1;
    const Surface surface = makeSurface(width, height);
    const Context context(cairo_create(surface.get()));
    transform(context.get(), Matrix::scaling(scale) * Matrix::translation({-bounds_.x, -bounds_.y}));
    guarded("", [&] { paint(context.get(), {}); });
    cairo_surface_flush(surface.get());

    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    HitMask mask{scale, width, {}};
    // Alpha is the top byte, and rows of four-byte pixels have no padding, so one index runs
    // through them all.
    for (int index = 0; index < width * height; ++index) mask.isSolid.push_back(pixels[index] >> 24 >= leastSolidAlpha);
    return mask;
}

void Picture::paint(cairo_t* context, Color ink) const {
    std::string document = makeDocument_();
    // The colour goes in after the first four characters, so the document must begin with its svg
    // tag. What is painted in currentColor then takes the ink.
    document.insert(std::string_view("<svg").size(), fmt::format(" color=\"#{:06x}\"", ink.hex()));

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) fail(error);
    const RsvgRectangle viewport{bounds_.x, bounds_.y, bounds_.width, bounds_.height};
    if (!rsvg_handle_render_document(handle.get(), context, &viewport, &error)) fail(error);
}

bool Picture::usesInk() const {
    if (!usesInk_) {
        // Set first, so that there is an answer even when making the document throws.
        usesInk_ = false;
        guarded("", [this] { usesInk_ = makeDocument_().find("currentColor") != std::string::npos; });
    }
    return *usesInk_;
}

} // namespace rt
