#include "runtime/render/Blitter.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little);

using Pixel = std::uint32_t;
/// A source coordinate in 65536ths of a pixel.
using Fixed = std::int64_t;

// The compiler turns these into the vector registers of the processors that it builds for; where a processor has wider
// ones, the functions at the end use them for the same results.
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

/// Lays a row of pixels over another.
inline void layRow(const Pixel* source, Pixel opacity, Pixel* out, int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4) blendQuad(source + x, opacity, out + x, 4);
    for (; x < count; ++x) blendQuad(source + x, opacity, out + x, 1);
}

/// A source laid over an area of the target, pixel for pixel.
struct FlatBlit {
    const Pixel* in;
    std::ptrdiff_t inStride;
    Pixel* out;
    std::ptrdiff_t outStride;
    int width, height;
    Pixel opacity;
};

template <auto layRow>
[[gnu::always_inline]] inline void layRows(const FlatBlit& blit) {
    for (int row = 0; row < std::min(rowsAhead, blit.height); ++row)
        prefetch(blit.in + row * blit.inStride, blit.width);
    for (int row = 0; row < blit.height; ++row) {
        const Pixel* rowIn = blit.in + row * blit.inStride;
        if (row + rowsAhead < blit.height) prefetch(rowIn + rowsAhead * blit.inStride, blit.width);
        layRow(rowIn, blit.opacity, blit.out + row * blit.outStride, blit.width);
    }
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

void blendRow(Sampler source, std::uint16_t opacity, Pixel* out, int count) {
    const Channels opacities = Channels{} + opacity;
    const Pixel* end = out + count;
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
        const std::uint64_t pair = blendPair<false>(source, across, opacities, pairAt(out));
        std::memcpy(out, &pair, sizeof pair);
    }
    if (out < end) *out = static_cast<Pixel>(blendPair<true>(source, across, opacities, *out));
}

/// A source turned and scaled onto an area of the target.
struct TurnedBlit {
    const Pixel* pixels;
    int inStride;
    /// From the target's pixel numbers to the source's.
    Matrix back;
    Fixed du, dv;
    /// In 65536ths, the column and the row that the walk stays before, so that it reads only within the source.
    Fixed width, height;
    Pixel* corner;
    std::ptrdiff_t outStride;
    PixelRect area;
    std::uint16_t opacity;
};

/// Blends each row of the area with `blendRow`, over that part of it which the source reaches.
template <auto blendRow>
[[gnu::always_inline]] inline void blendRows(const TurnedBlit& blit) {
    const PixelRect& area = blit.area;
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Starting every row at column 0 gives a pixel the same value whatever area it is painted in.
        const Fixed u = toFixed(blit.back.c * y + blit.back.tx);
        const Fixed v = toFixed(blit.back.d * y + blit.back.ty);
        Fixed first = area.x;
        Fixed last = area.x + area.width;
        keepWithin(u, blit.du, blit.width, first, last);
        keepWithin(v, blit.dv, blit.height, first, last);
        if (first >= last) continue;
        Pixel* out = blit.corner + (y - area.y) * blit.outStride + (first - area.x);
        blendRow({blit.pixels, blit.inStride, u + first * blit.du, v + first * blit.dv, blit.du, blit.dv}, blit.opacity,
                 out, static_cast<int>(last - first));
    }
}

#if defined(__x86_64__)
#define WIDE __attribute__((target("avx2")))

/// As `scaled`, eight pixels at a time.
WIDE inline __m256i scaledWide(__m256i pixels, __m256i shares) {
    const __m256i factors = _mm256_or_si256(shares, _mm256_slli_epi32(shares, 16));
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i low = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(pixels, _mm256_set1_epi16(0xFF)), factors), half), 8);
    const __m256i high =
        _mm256_and_si256(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), factors), half),
                         _mm256_set1_epi16(static_cast<short>(0xFF00)));
    return _mm256_or_si256(low, high);
}

/// As `layRow`, eight pixels at a time.
WIDE inline void layRowWide(const Pixel* source, Pixel opacity, Pixel* out, int count) {
    const __m256i opacities = _mm256_set1_epi32(static_cast<int>(opacity));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        __m256i color = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        if (_mm256_testz_si256(color, color)) continue;
        const bool isOpaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(color, opaque), opaque)) == -1;
        if (opacity < 256 || !isOpaque) {
            if (opacity < 256) color = scaledWide(color, opacities);
            const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
            const __m256i uncovered = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(color, 24));
            color = _mm256_add_epi32(color,
                                     scaledWide(below, _mm256_add_epi32(uncovered, _mm256_srli_epi32(uncovered, 7))));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), color);
    }
    layRow(source + x, opacity, out + x, count - x);
}

WIDE void layRowsWidely(const FlatBlit& blit) {
    layRows<layRowWide>(blit);
}

/// The pairs of columns at two places, side by side.
WIDE inline __m128i pairsAt(const Pixel* one, const Pixel* other) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(one)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(other)));
}

/// `share` is in 256ths.
WIDE inline __m256i mixWide(__m256i from, __m256i to, __m256i share) {
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i sum =
        _mm256_add_epi16(_mm256_slli_epi16(from, 8), _mm256_mullo_epi16(_mm256_sub_epi16(to, from), share));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, half), 8);
}

/// The low 16 bits of the value in every lane.
WIDE inline __m256i lanes(Fixed value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}

/// As `blendRow`, four pixels at a time; the opacity need not be applied when it is full.
template <bool isAtFullOpacity>
class WideRow {
public:
    WIDE WideRow(const Sampler& source, std::uint16_t opacity) : source_(source), opacity_(lanes(opacity)) {
        const Fixed du = source.du;
        const Fixed dv = source.dv;
        // Pixels 0 and 2 of each four are mixed from their rows in the low and the high half of one register, 1 and 3
        // in another, so that their columns meet in order. The shares are the low 16 bits of the walk's position.
        downEven_ = _mm256_add_epi16(
            lanes(source.v),
            _mm256_mullo_epi16(lanes(dv), _mm256_setr_epi16(0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2)));
        downOdd_ = _mm256_add_epi16(downEven_, lanes(dv));
        across_ = _mm256_add_epi16(
            lanes(source.u),
            _mm256_mullo_epi16(lanes(du), _mm256_setr_epi16(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3)));
        downStep_ = lanes(4 * dv);
        acrossStep_ = lanes(4 * du);
    }

    WIDE void blend(Pixel* out, int count) {
        for (; count >= 4; count -= 4, out += 4) blendFour<4>(out);
        if (count == 3) blendFour<3>(out);
        if (count == 2) blendFour<2>(out);
        if (count == 1) blendFour<1>(out);
    }

private:
    /// Blends the next four steps over `out`, of which the first `kept` count; those past them repeat the last, so as
    /// to read only within the source.
    template <int kept>
    WIDE void blendFour(Pixel* out) {
        const int stride = source_.stride;
        const Pixel* first = source_.upperLeft();
        const Pixel* second = source_.upperLeft(std::min(1, kept - 1));
        const Pixel* third = source_.upperLeft(std::min(2, kept - 1));
        const Pixel* fourth = source_.upperLeft(std::min(3, kept - 1));
        const __m128i upperEven = pairsAt(first, third);
        const __m128i upperOdd = pairsAt(second, fourth);
        const __m128i lowerEven = pairsAt(first + stride, third + stride);
        const __m128i lowerOdd = pairsAt(second + stride, fourth + stride);
        const __m256i shareDownEven = _mm256_srli_epi16(downEven_, 8);
        const __m256i shareDownOdd = _mm256_srli_epi16(downOdd_, 8);
        const __m256i shareAcross = _mm256_srli_epi16(across_, 8);
        source_.u += 4 * source_.du;
        source_.v += 4 * source_.dv;
        downEven_ = _mm256_add_epi16(downEven_, downStep_);
        downOdd_ = _mm256_add_epi16(downOdd_, downStep_);
        across_ = _mm256_add_epi16(across_, acrossStep_);
        const __m128i any = _mm_or_si128(_mm_or_si128(upperEven, upperOdd), _mm_or_si128(lowerEven, lowerOdd));
        if (_mm_testz_si128(any, any)) return;

        const __m256i half = _mm256_set1_epi16(128);
        const __m256i full = _mm256_set1_epi16(255);
        const __m256i even = mixWide(_mm256_cvtepu8_epi16(upperEven), _mm256_cvtepu8_epi16(lowerEven), shareDownEven);
        const __m256i odd = mixWide(_mm256_cvtepu8_epi16(upperOdd), _mm256_cvtepu8_epi16(lowerOdd), shareDownOdd);
        __m256i color = mixWide(_mm256_unpacklo_epi64(even, odd), _mm256_unpackhi_epi64(even, odd), shareAcross);
        if constexpr (!isAtFullOpacity)
            color = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(color, opacity_), half), 8);
        const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
        __m256i uncovered = _mm256_sub_epi16(full, _mm256_shuffle_epi8(color, alphas));
        uncovered = _mm256_add_epi16(uncovered, _mm256_srli_epi16(uncovered, 7));
        __m128i below{};
        std::memcpy(&below, out, kept * sizeof(Pixel));
        const __m256i under = _mm256_mullo_epi16(_mm256_cvtepu8_epi16(below), uncovered);
        __m256i result = _mm256_add_epi16(color, _mm256_srli_epi16(_mm256_add_epi16(under, half), 8));
        result = _mm256_and_si256(result, full);
        const __m128i packed =
            _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(result, result), 0b1000));
        std::memcpy(out, &packed, kept * sizeof(Pixel));
    }

    Sampler source_;
    __m256i opacity_;
    __m256i downEven_, downOdd_, across_, downStep_, acrossStep_;
};

template <bool isAtFullOpacity>
WIDE inline void blendRowWide(Sampler source, std::uint16_t opacity, Pixel* out, int count) {
    WideRow<isAtFullOpacity>(source, opacity).blend(out, count);
}

template <bool isAtFullOpacity>
WIDE void blendRowsWidely(const TurnedBlit& blit) {
    blendRows<blendRowWide<isAtFullOpacity>>(blit);
}

#undef WIDE
#endif

} // namespace

Vectors widestVectors() {
#if defined(__x86_64__)
    static const Vectors widest = __builtin_cpu_supports("avx2") ? Vectors::wide : Vectors::narrow;
    return widest;
#else
    return Vectors::narrow;
#endif
}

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

void blit(const PlacedImage& source, double alpha, const PlacedImage& target, const PixelRect& area,
          [[maybe_unused]] Vectors vectors) {
    const PixelRect common = area.intersected(source.area);
    if (common.area() == 0) return;
    cairo_surface_flush(target.surface);
    const FlatBlit blit{pixelAt(source, common.x, common.y),
                        strideOf(source),
                        pixelAt(target, common.x, common.y),
                        strideOf(target),
                        common.width,
                        common.height,
                        toOpacity(alpha)};
#if defined(__x86_64__)
    if (vectors == Vectors::wide && widestVectors() == Vectors::wide) {
        layRowsWidely(blit);
        return cairo_surface_mark_dirty(target.surface);
    }
#endif
    layRows<layRow>(blit);
    cairo_surface_mark_dirty(target.surface);
}

void blitTransformed(const PlacedImage& source, const Matrix& toTarget, double alpha, const PlacedImage& target,
                     const PixelRect& area, [[maybe_unused]] Vectors vectors) {
    if (source.area.area() == 0 || !toTarget.isInvertible()) return;
    // From the target's pixel numbers to the source's, both taken at the pixels' centres.
    const Matrix back = Matrix::translation({-0.5 - source.area.x, -0.5 - source.area.y}) * toTarget.inverted() *
                        Matrix::translation({0.5, 0.5});
    cairo_surface_flush(target.surface);
    const TurnedBlit blit{pixelAt(source, source.area.x, source.area.y),
                          strideOf(source),
                          back,
                          toFixed(back.a),
                          toFixed(back.b),
                          toFixed(source.area.width - 1),
                          toFixed(source.area.height - 1),
                          pixelAt(target, area.x, area.y),
                          strideOf(target),
                          area,
                          toOpacity(alpha)};
#if defined(__x86_64__)
    if (vectors == Vectors::wide && widestVectors() == Vectors::wide) {
        if (blit.opacity == 256)
            blendRowsWidely<true>(blit);
        else
            blendRowsWidely<false>(blit);
        return cairo_surface_mark_dirty(target.surface);
    }
#endif
    blendRows<blendRow>(blit);
    cairo_surface_mark_dirty(target.surface);
}

} // namespace rt
