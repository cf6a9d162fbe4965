#include "runtime/render/Blitter.h"

#include <cairo.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little);

using Pixel = std::uint32_t;
/// A source coordinate in 65536ths of a pixel.
using Fixed = std::int64_t;

// The compiler turns these into the vector registers of whatever processor it builds for.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
/// The channels of two pixels, each with a byte of room for a multiplication.
using Channels = std::uint16_t __attribute__((vector_size(16)));

std::uint64_t pairAt(const Pixel* pixels) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

Channels widen(std::uint64_t pair) {
    const auto bytes = std::bit_cast<Bytes>(Halves{pair, 0});
    return std::bit_cast<Channels>(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

std::uint64_t narrow(Channels channels) {
    using Pair = std::uint8_t __attribute__((vector_size(8)));
    return std::bit_cast<std::uint64_t>(__builtin_convertvector(channels, Pair));
}

/// `share` is in 256ths.
Channels mix(Channels from, Channels to, Channels share) {
    return ((from << 8) + (to - from) * share + 128) >> 8;
}

Fixed toFixed(double value) {
    return static_cast<Fixed>(value * 65536);
}

/// Narrows the steps from `first` to before `last` to those at which `start` + step x `slope` lies in [0, `limit`).
void keepWithin(Fixed start, Fixed slope, Fixed limit, Fixed& first, Fixed& last) {
    if (slope < 0) return keepWithin(limit - 1 - start, -slope, limit, first, last);
    const auto stepsToReach = [&](Fixed bound) {
        return start >= bound ? 0 : slope == 0 ? last : (bound - start + slope - 1) / slope;
    };
    first = std::max(first, stepsToReach(0));
    last = std::min(last, stepsToReach(limit));
}

/// A walk through the source, one step for each pixel of a row of the target.
struct Sampler {
    const Pixel* pixels;
    int stride;
    Fixed u, v, du, dv;

    /// The two columns between which the walk stands, each mixed from its two rows.
    Channels step() {
        const Pixel* upper = pixels + (v >> 16) * stride + (u >> 16);
        const auto down = static_cast<std::uint16_t>(v >> 8 & 0xFF);
        u += du;
        v += dv;
        return mix(widen(pairAt(upper)), widen(pairAt(upper + stride)), Channels{} + down);
    }
};

/// Lays the next two pixels of the source over two of the target; with `isLast`, one that counts and a copy of it.
template <bool isLast>
std::uint64_t blendPair(Sampler& source, Channels& across, Channels opacity, std::uint64_t below) {
    const Channels first = source.step();
    const Channels second = isLast ? first : source.step();
    Channels color = mix(__builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11),
                         __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15), across >> 8);
    across += static_cast<std::uint16_t>(2 * source.du);
    color = (color * opacity + 128) >> 8;
    const Channels uncovered = 255 - __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7);
    return narrow(color + ((widen(below) * (uncovered + (uncovered >> 7)) + 128) >> 8));
}

void blendRow(Sampler source, Channels opacity, Pixel* out, const Pixel* end) {
    // How far the two pixels lie from their left column towards their right one, in 65536ths.
    const auto one = static_cast<std::uint16_t>(source.u);
    const auto other = static_cast<std::uint16_t>(source.u + source.du);
    Channels across{one, one, one, one, other, other, other, other};
    for (; out + 1 < end; out += 2) {
        const std::uint64_t pair = blendPair<false>(source, across, opacity, pairAt(out));
        std::memcpy(out, &pair, sizeof pair);
    }
    if (out < end) *out = static_cast<Pixel>(blendPair<true>(source, across, opacity, *out));
}

} // namespace

void blitTransformed(cairo_surface_t* source, const Matrix& toTarget, double alpha, cairo_surface_t* target,
                     const PixelRect& area) {
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const auto* pixels = reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(source));
    const Channels opacity = Channels{} + static_cast<std::uint16_t>(std::clamp(alpha, 0.0, 1.0) * 256);

    // From the target's pixel numbers to the source's, both taken at the pixels' centres.
    const Matrix back = Matrix::translation({-0.5, -0.5}) * toTarget.inverted() * Matrix::translation({0.5, 0.5});
    const Fixed du = toFixed(back.a);
    const Fixed dv = toFixed(back.b);

    cairo_surface_flush(target);
    const int targetWidth = cairo_image_surface_get_width(target);
    auto* targetPixels = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(target));
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Starting every row at column 0 gives a pixel the same value whatever area it is painted in.
        const Fixed u = toFixed(back.c * y + back.tx);
        const Fixed v = toFixed(back.d * y + back.ty);
        Fixed first = area.x;
        Fixed last = area.x + area.width;
        keepWithin(u, du, toFixed(width - 1), first, last);
        keepWithin(v, dv, toFixed(height - 1), first, last);
        Pixel* row = targetPixels + static_cast<std::ptrdiff_t>(y) * targetWidth;
        if (first < last)
            blendRow({pixels, width, u + first * du, v + first * dv, du, dv}, opacity, row + first, row + last);
    }
    cairo_surface_mark_dirty(target);
}

} // namespace rt
