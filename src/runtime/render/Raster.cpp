#include "runtime/render/Raster.h"

#include <cstring>
#include <future>
#include <span>

namespace rt {
namespace {

/// The empty margin, and the smoothed pixels next to it.
constexpr int softEdge = 2;
constexpr int leastBandPixels = 80000;
/// A raster with fewer squares than this is painted whole.
constexpr int leastCoveredSquares = 16;

/// The lower qualities paint with fewer pixels, and stretch them: softly, or as blocks.
double detailOf(const Artwork& artwork, Quality quality) {
    if (artwork.detail() == Artwork::Detail::soft) return 0.3;
    if (artwork.detail() == Artwork::Detail::flat) return 1;         // The painter asks for few pixels already.
    if (artwork.technique() != Artwork::Technique::raster) return 1; // Small type would become unreadable.
    return quality == Quality::high ? 1 : quality == Quality::medium ? 0.7 : 0.55;
}

/// Paints a large image in bands, each on a thread of its own.
void paintInBands(const RasterRequest& request, int bandsAllowed, const Matrix& toImage, cairo_surface_t* image) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int count =
        request.artwork->isThreadSafe() ? std::clamp(width * height / leastBandPixels, 1, bandsAllowed) : 1;
    unsigned char* data = cairo_image_surface_get_data(image);
    // A new image's pages are mapped when they are first touched. Bands that touch theirs together queue for the same
    // page table, and a page that is read before it is written is mapped twice, the second time stopping every thread
    // of the game. Writing it all here first costs far less.
    if (count > 1) std::memset(data, 0, static_cast<std::size_t>(stride) * height);
    const auto paintBand = [&](int index) {
        const int top = height * index / count;
        const Surface band(cairo_image_surface_create_for_data(data + static_cast<std::ptrdiff_t>(top) * stride,
                                                               CAIRO_FORMAT_ARGB32, width,
                                                               height * (index + 1) / count - top, stride));
        const Context context(cairo_create(band.get()));
        cairo_translate(context.get(), 0, -top);
        addRectangle(context.get(), PixelRect::around(toImage.apply(request.artwork->bounds())).toRect());
        cairo_clip(context.get());
        transform(context.get(), toImage);
        request.artwork->paint(context.get(), request.ink);
    };

    std::vector<std::future<void>> others;
    for (int index = 1; index < count; ++index) others.push_back(std::async(std::launch::async, paintBand, index));
    paintBand(0);
    for (auto& other : others) other.get();
    cairo_surface_mark_dirty(image);
}

/// Calls `visit` with the row, first and past-the-last column of each row of the image in which anything was painted.
template <class Visit>
void forEachPaintedRow(cairo_surface_t* image, Visit visit) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    const auto isPainted = [](std::uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y, pixels += width) {
        const std::span row(pixels, width);
        const auto first = std::ranges::find_if(row, isPainted);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), isPainted).base();
        visit(y, static_cast<int>(first - row.begin()), static_cast<int>(end - row.begin()));
    }
}

/// The part of the image in which anything was painted.
PixelRect paintedArea(cairo_surface_t* image) {
    std::optional<PixelRect> area;
    forEachPaintedRow(image, [&](int y, int first, int end) {
        const PixelRect span{first, y, end - first, 1};
        area = area.value_or(span).united(span);
    });
    return area.value_or(PixelRect{});
}

/// Where the raster's painted pixels lie in the art, which it shows at `scale`.
InkExtent inkOf(const Raster& raster, Point scale) {
    const Matrix toArt{1 / scale.x, 0, 0, 1 / scale.y, 0, 0};
    // The farthest corner of a pixel, along one axis.
    const auto farthest = [](int pixel, double perPixel) {
        return std::max(std::abs(pixel * perPixel), std::abs((pixel + 1) * perPixel));
    };
    double reach = 0;
    forEachPaintedRow(raster.image.get(), [&](int y, int first, int end) {
        const double along = farthest(raster.area.y + y, toArt.d);
        for (const int column : {first, end - 1})
            reach = std::max(reach, std::hypot(farthest(raster.area.x + column, toArt.a), along));
    });
    return {toArt.apply(raster.area.toRect()), reach};
}

bool isOpaqueInside(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    if (std::min(width, height) <= 2 * softEdge) return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    for (int y = softEdge; y < height - softEdge; ++y) {
        const std::span row(pixels + y * width + softEdge, width - 2 * softEdge);
        if (std::ranges::min(row) >> 24 != 0xFF) return false;
    }
    return true;
}

/// The area may reach past the source.
Surface cutOut(const Surface& source, const PixelRect& area) {
    Surface result = makeSurface(area.width, area.height);
    const Context context(cairo_create(result.get()));
    cairo_set_source_surface(context.get(), source.get(), -area.x, -area.y);
    cairo_paint(context.get());
    return result;
}

Surface stretch(const Surface& source, int width, int height, const Matrix& toResult, cairo_filter_t filter) {
    Surface result = makeSurface(width, height);
    const Context context(cairo_create(result.get()));
    transform(context.get(), toResult);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context.get()), filter);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return result;
}

} // namespace

Raster Raster::of(const RasterRequest& request, Quality quality, int bandsAllowed) {
    const Artwork* artwork = request.artwork;
    const Matrix scaling{request.scale.x, 0, 0, request.scale.y, 0, 0};
    const double detail = detailOf(*artwork, quality);
    // Painting the margin along with the art saves a copy, but stretching would smear it into the edges.
    const PixelRect whole = PixelRect::around(scaling.apply(artwork->bounds()).grown(detail < 1 ? 0 : 1));
    const PixelRect coarse = PixelRect::around({0, 0, whole.width * detail, whole.height * detail});
    const Matrix reduce{1.0 * coarse.width / whole.width, 0, 0, 1.0 * coarse.height / whole.height, 0, 0};

    Surface image = makeSurface(coarse.width, coarse.height);
    paintInBands(request, bandsAllowed, reduce * Matrix::translation({-1.0 * whole.x, -1.0 * whole.y}) * scaling,
                 image.get());
    if (detail < 1) {
        const cairo_filter_t filter = quality == Quality::low ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
        image = stretch(image, whole.width, whole.height, reduce.inverted(), filter);
    }

    const PixelRect kept = PixelRect::around(paintedArea(image.get()).toRect().grown(1));
    if (kept.toRect() != Rect{0, 0, 1.0 * whole.width, 1.0 * whole.height}) image = cutOut(image, kept);
    Raster raster{std::move(image), {whole.x + kept.x, whole.y + kept.y, kept.width, kept.height}};
    if (isOpaqueInside(raster.image.get()))
        raster.opaqueArea = PixelRect::around(raster.area.toRect().grown(-softEdge));
    raster.ink = inkOf(raster, request.scale);
    if (kept.area() >= leastCoveredSquares * Coverage::side * Coverage::side)
        raster.coverage = Coverage(raster.image.get(), raster.area);
    return raster;
}

} // namespace rt
