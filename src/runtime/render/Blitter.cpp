#include "runtime/render/Blitter.h"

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
using Quad = Pixel __attribute__((vector_size(16)));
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

    const Pixel* upperLeft(int ahead = 0) const {
        return pixels + ((v + ahead * dv) >> 16) * stride + ((u + ahead * du) >> 16);
    }

    /// Whether the next two steps fall wholly on empty pixels, as they do round the ink of a turned picture.
    bool nextTwoAreEmpty() const {
        const Pixel* first = upperLeft();
        const Pixel* second = upperLeft(1);
        return (pairAt(first) | pairAt(first + stride) | pairAt(second) | pairAt(second + stride)) == 0;
    }

    /// The two columns between which the walk stands, each mixed from its two rows.
    Channels step() {
        const Pixel* upper = upperLeft();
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
        if (source.nextTwoAreEmpty()) {
            source.u += 2 * source.du;
            source.v += 2 * source.dv;
            across += static_cast<std::uint16_t>(2 * source.du);
            continue;
        }
        const std::uint64_t pair = blendPair<false>(source, across, opacity, pairAt(out));
        std::memcpy(out, &pair, sizeof pair);
    }
    if (out < end) *out = static_cast<Pixel>(blendPair<true>(source, across, opacity, *out));
}

/// Four pixels, each scaled by its own share, in 256ths.
Quad scaled(Quad pixels, Quad shares) {
    const auto factors = std::bit_cast<Channels>(shares | shares << 16);
    const auto both = std::bit_cast<Channels>(pixels);
    return std::bit_cast<Quad>((((both & 0xFF) * factors + 128) >> 8) | (((both >> 8) * factors + 128) & 0xFF00));
}

/// Lays up to four pixels over as many.
inline void blendQuad(const Pixel* source, Pixel opacity, Pixel* out, std::size_t count) {
    constexpr std::uint64_t bothOpaque = 0xFF000000FF000000;
    Quad color{};
    std::memcpy(&color, source, count * sizeof(Pixel));
    const auto halves = std::bit_cast<Halves>(color);
    if ((halves[0] | halves[1]) == 0) return;
    if (opacity < 256 || (halves[0] & halves[1] & bothOpaque) != bothOpaque) {
        if (opacity < 256) color = scaled(color, Quad{} + opacity);
        Quad below{};
        std::memcpy(&below, out, count * sizeof(Pixel));
        const Quad uncovered = 255 - (color >> 24);
        color += scaled(below, uncovered + (uncovered >> 7));
    }
    std::memcpy(out, &color, count * sizeof(Pixel));
}

/// The rows of a small area lie far apart in a large image, where the processor does not see them coming.
constexpr int rowsAhead = 8;

void prefetch(const Pixel* row, int count) {
    constexpr int pixelsInACacheLine = 16;
    for (int x = 0; x < count + pixelsInACacheLine - 1; x += pixelsInACacheLine)
        __builtin_prefetch(row + std::min(x, count - 1));
}

std::uint16_t toOpacity(double alpha) {
    return static_cast<std::uint16_t>(std::clamp(alpha, 0.0, 1.0) * 256);
}

/// Pixels from the start of one row to that of the next; more than the width when the rows are padded.
int strideOf(const PlacedImage& image) {
    return cairo_image_surface_get_stride(image.surface) / static_cast<int>(sizeof(Pixel));
}

Pixel* pixelAt(const PlacedImage& image, int x, int y) {
    auto* pixels = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(image.surface));
    return pixels + static_cast<std::ptrdiff_t>(y - image.area.y) * strideOf(image) + (x - image.area.x);
}

} // namespace

void copy(const PlacedImage& source, const PlacedImage& target, const PixelRect& area) {
    const PixelRect common = area.intersected(source.area);
    if (common.area() == 0) return;
    cairo_surface_flush(target.surface);
    const Pixel* in = pixelAt(source, common.x, common.y);
    Pixel* out = pixelAt(target, common.x, common.y);
    const std::ptrdiff_t inStride = strideOf(source);
    const std::ptrdiff_t outStride = strideOf(target);
    for (int row = 0; row < common.height; ++row)
        std::memcpy(out + row * outStride, in + row * inStride, common.width * sizeof(Pixel));
    cairo_surface_mark_dirty(target.surface);
}

void blit(const PlacedImage& source, double alpha, const PlacedImage& target, const PixelRect& area) {
    const PixelRect common = area.intersected(source.area);
    if (common.area() == 0) return;
    const Pixel opacity = toOpacity(alpha);
    cairo_surface_flush(target.surface);
    const Pixel* in = pixelAt(source, common.x, common.y);
    Pixel* out = pixelAt(target, common.x, common.y);
    const std::ptrdiff_t inStride = strideOf(source);
    const std::ptrdiff_t outStride = strideOf(target);
    for (int row = 0; row < std::min(rowsAhead, common.height); ++row) prefetch(in + row * inStride, common.width);
    for (int row = 0; row < common.height; ++row) {
        const Pixel* rowIn = in + row * inStride;
        Pixel* rowOut = out + row * outStride;
        if (row + rowsAhead < common.height) prefetch(rowIn + rowsAhead * inStride, common.width);
        int x = 0;
        for (; x + 4 <= common.width; x += 4) blendQuad(rowIn + x, opacity, rowOut + x, 4);
        for (; x < common.width; ++x) blendQuad(rowIn + x, opacity, rowOut + x, 1);
    }
    cairo_surface_mark_dirty(target.surface);
}

void blitTransformed(const PlacedImage& source, const Matrix& toTarget, double alpha, const PlacedImage& target,
                     const PixelRect& area) {
    if (source.area.area() == 0 || !toTarget.isInvertible()) return;
    const Pixel* pixels = pixelAt(source, source.area.x, source.area.y);
    const Channels opacity = Channels{} + toOpacity(alpha);

    // From the target's pixel numbers to the source's, both taken at the pixels' centres.
    const Matrix back = Matrix::translation({-0.5 - source.area.x, -0.5 - source.area.y}) * toTarget.inverted() *
                        Matrix::translation({0.5, 0.5});
    const Fixed du = toFixed(back.a);
    const Fixed dv = toFixed(back.b);

    cairo_surface_flush(target.surface);
    Pixel* corner = pixelAt(target, area.x, area.y);
    const std::ptrdiff_t outStride = strideOf(target);
    const int inStride = strideOf(source);
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Starting every row at column 0 gives a pixel the same value whatever area it is painted in.
        const Fixed u = toFixed(back.c * y + back.tx);
        const Fixed v = toFixed(back.d * y + back.ty);
        Fixed first = area.x;
        Fixed last = area.x + area.width;
        keepWithin(u, du, toFixed(source.area.width - 1), first, last);
        keepWithin(v, dv, toFixed(source.area.height - 1), first, last);
        if (first >= last) continue;
        Pixel* out = corner + (y - area.y) * outStride + (first - area.x);
        blendRow({pixels, inStride, u + first * du, v + first * dv, du, dv}, opacity, out, out + (last - first));
    }
    cairo_surface_mark_dirty(target.surface);
}

} // namespace rt
