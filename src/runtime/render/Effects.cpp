/*
 * Applies glows and colour matrices straight to the premultiplied pixels of a cairo image.
 * applyFilter() picks the routine by the kind of filter. A glow blurs the image's alpha in a plane
 * of its own and then lays its colour beneath what is there. reachOf() shares blurRadius() with
 * the blur itself, so the margin it reports keeps up with the halo's spread.
 */
#include "runtime/render/Effects.h"

#include "runtime/render/Fingerprint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace rt {
namespace {

using Pixel = std::uint32_t;

// Half the blur in image pixels, but at least 1: a blur of 6 at scale 2 gives 6, and a blur of 0
// still gives 1.
int blurRadius(double blur, double scale) {
    return std::max(1, static_cast<int>(std::lround(blur * scale / 2)));
}

/// Box-blurs the rows of a `width` by `height` plane and turns it on its side, so that a second call does the columns.
void blurAndTranspose(const std::vector<std::uint16_t>& from, std::vector<std::uint16_t>& to, int width, int height,
                      int radius) {
    // The divisor stays the full window even at the ends of a row, so whatever lies beyond the
    // image counts as transparent.
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* row = &from[static_cast<std::size_t>(y) * width];
        int sum = 0;
        // The sum starts with the values ahead of the first pixel. From there each step adds the
        // value that enters the window and drops the one that leaves it, so the cost does not grow
        // with the radius.
        for (int x = 0; x < std::min(radius, width); ++x) sum += row[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            to[static_cast<std::size_t>(x) * height + y] = static_cast<std::uint16_t>(static_cast<float>(sum) * share);
            if (x >= radius) sum -= row[x - radius];
        }
    }
}

void applyGlow(std::span<Pixel> pixels, int width, int height, const GlowFilter& glow, double scale) {
    std::vector<std::uint16_t> halo(pixels.size());
    std::vector<std::uint16_t> turned(pixels.size());
    // Alpha is held in units of 1/256, 255 becoming 65280, so that faint values survive the
    // rounding of repeated passes.
    std::ranges::transform(pixels, halo.begin(),
                           [](Pixel pixel) { return static_cast<std::uint16_t>(pixel >> 24 << 8); });
    for (int pass = 0; pass < glow.quality; ++pass) {
        blurAndTranspose(halo, turned, width, height, blurRadius(glow.blurX, scale));
        // The plane lies on its side here, hence the swapped sizes; this call also turns it
        // upright again.
        blurAndTranspose(turned, halo, height, width, blurRadius(glow.blurY, scale));
    }

    // Takes out the factor of 256 from above: at strength 2, a blurred alpha of 50 is stored as
    // 12800 and comes out as 100.
    const auto gain = static_cast<float>(glow.strength / 256);
    // The 255 also scales down the product of halo and uncovered share below: with a colour alpha
    // of 1, a halo of 100 where 51 is uncovered adds about 20.
    const auto opacity = static_cast<float>(glow.color.alpha / 255);
    const Pixel color = glow.color.hex();
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Pixel uncovered = 255 - (pixels[index] >> 24);
        if (halo[index] == 0 || uncovered == 0) continue;
        const auto alpha =
            static_cast<Pixel>(std::min(255.0F, halo[index] * gain) * opacity * static_cast<float>(uncovered));
        const auto channel = [&](int shift) { return (color >> shift & 0xFF) * alpha / 255 << shift; };
        // Plain addition puts the glow under the picture, since its alpha was already cut to the
        // share that the pixel leaves uncovered.
        pixels[index] += alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

// The matrix has four rows of five: red, green, blue and alpha, each with a constant as its last
// entry. It works on plain colours, so each pixel is divided by its alpha first and multiplied by
// the new alpha afterwards.
void applyColorMatrix(std::span<Pixel> pixels, const ColorMatrixFilter& filter) {
    std::array<float, 20> m{};
    std::ranges::transform(filter.matrix, m.begin(), [](double entry) { return static_cast<float>(entry); });
    for (Pixel& pixel : pixels) {
        // Avoids dividing by an alpha of 0. Empty pixels therefore stay empty, even if the matrix
        // adds a constant.
        if (pixel == 0) continue;
        const auto alpha = static_cast<float>(pixel >> 24);
        const auto plain = [&](int shift) { return static_cast<float>(pixel >> shift & 0xFF) * 255 / alpha; };
        const float red = plain(16), green = plain(8), blue = plain(0);
        const auto row = [&](int at) {
            return std::clamp(m[at] * red + m[at + 1] * green + m[at + 2] * blue + m[at + 3] * alpha + m[at + 4], 0.0F,
                              255.0F);
        };
        const float newAlpha = row(15);
        const auto packed = [&](int at) { return static_cast<Pixel>(row(at) * newAlpha / 255); };
        pixel = static_cast<Pixel>(newAlpha) << 24 | packed(0) << 16 | packed(5) << 8 | packed(10);
    }
}

} // namespace

// Each pass spreads the halo by one radius: blurs of 6 and 4 at scale 2 with quality 2 reach 12
// pixels. A colour matrix stays within its pixels.
double reachOf(const Filter& filter, double scale) {
    const auto* glow = std::get_if<GlowFilter>(&filter);
    return glow ? blurRadius(std::max(glow->blurX, glow->blurY), scale) * glow->quality : 0;
}

void addTo(Fingerprint& fingerprint, const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        // The quality is turned into a double because the fingerprint takes only values that fill
        // whole 64-bit words.
        fingerprint.add(glow->color).add(glow->blurX).add(glow->blurY).add(glow->strength).add(1.0 * glow->quality);
    } else {
        fingerprint.add(std::get<ColorMatrixFilter>(filter).matrix);
    }
}

void applyFilter(cairo_surface_t* image, const Filter& filter, double scale) {
    // Cairo must finish its pending drawing before the pixels are touched directly, and be told of
    // the change afterwards.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    // Treats the rows as one unbroken run, which needs a format of four bytes to a pixel.
    const std::span pixels(reinterpret_cast<Pixel*>(cairo_image_surface_get_data(image)),
                           static_cast<std::size_t>(width) * height);
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        applyGlow(pixels, width, height, *glow, scale);
    } else {
        applyColorMatrix(pixels, std::get<ColorMatrixFilter>(filter));
    }
    cairo_surface_mark_dirty(image);
}

} // namespace rt
