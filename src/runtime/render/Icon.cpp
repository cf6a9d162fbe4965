/*
 * Paints an artwork into a square image and turns cairo's premultiplied pixels into plain ones.
 */
#include "runtime/render/Icon.h"

#include "runtime/render/Cairo.h"

namespace rt {

std::vector<std::uint32_t> iconOf(const Artwork& artwork, int side) {
    const Rect bounds = artwork.bounds();
    const Surface surface = makeSurface(side, side);
    const Context context(cairo_create(surface.get()));
    // Each axis has its own scale, so art that is not square is stretched to fill the icon. The
    // bounds need a width and a height.
    cairo_scale(context.get(), side / bounds.width, side / bounds.height);
    cairo_translate(context.get(), -bounds.x, -bounds.y);
    artwork.paint(context.get(), {});
    cairo_surface_flush(surface.get());

    const auto* painted = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector pixels(painted, painted + side * side);
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Called only where alpha is above 0, as it divides by it: 64 stored at alpha 128 becomes
        // 127.
        const auto plain = [&](int shift) { return (pixel >> shift & 0xFF) * 0xFF / alpha << shift; };
        if (alpha > 0) pixel = alpha << 24 | plain(16) | plain(8) | plain(0);
    }
    return pixels;
}

} // namespace rt
