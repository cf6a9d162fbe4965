#include "runtime/render/Painter.h"

#include "runtime/render/Effects.h"

namespace rt {
namespace {

constexpr Color backdrop = Color::rgb(0x171046);
/// Beside what is shown, so many canvases' worth of rasters and of stamps are kept.
constexpr double spareRasters = 1;
constexpr double stamps = 0.75;

/// A picture with more stage pixels than this is put on whole canvas pixels, where it can be copied as it is.
constexpr double largePicture = 130 * 130;
/// A small one moves by fractions of a pixel, and stays crisp by being drawn finer than the canvas.
constexpr double finestScale = 2.5;
constexpr double mostOversampling = 1.6;
/// A flat picture keeps this many of the canvas's pixels along each side, and is smoothed up to size as it is drawn.
constexpr double flatDetail = 0.3;
constexpr double longestRasterSide = 4096;

/// Rounds up to a power of the root of 2, so that a picture that grows or shrinks needs only a few rasters.
double rasterStep(double magnification) {
    constexpr double tolerance = 0.35;
    return std::exp2(std::ceil(2 * std::log2(magnification) - tolerance) / 2);
}

std::size_t bytesOf(double canvases, const PixelRect& canvas) {
    return static_cast<std::size_t>(
        canvases * 4 * std::max(canvas.toRect().width * canvas.height, Stage::area.width * Stage::area.height));
}

/// A context that draws on the image in the canvas's coordinates.
Context contextOn(const PlacedImage& image) {
    Context context(cairo_create(image.surface));
    cairo_translate(context.get(), -image.area.x, -image.area.y);
    return context;
}

/// Clears what lies outside the crop.
void cutTo(const CanvasCrop& crop, const PlacedImage& image) {
    const Context context = contextOn(image);
    transform(context.get(), crop.transform);
    const auto& [rect, radius] = crop.shape;
    const Rect inner = rect.grown(-radius);
    double angle = 0;
    for (const Point centre : {Point{inner.right(), inner.bottom()},
                               {inner.x, inner.bottom()},
                               {inner.x, inner.y},
                               {inner.right(), inner.y}}) {
        cairo_arc(context.get(), centre.x, centre.y, radius, toRadians(angle), toRadians(angle + 90));
        angle += 90;
    }
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_fill(context.get());
}

PixelRect shifted(PixelRect area, int x, int y) {
    return {area.x + x, area.y + y, area.width, area.height};
}

/// Where a part of a copied raster lands.
PixelRect copiedTo(const PixelRect& area, const DrawItem& item) {
    return shifted(area, nearestPixel(item.transform.tx), nearestPixel(item.transform.ty));
}

/// The part of a copied raster that lands on a part of the canvas.
PixelRect copiedFrom(const PixelRect& area, const DrawItem& item) {
    return shifted(area, -nearestPixel(item.transform.tx), -nearestPixel(item.transform.ty));
}

/// Where a copied raster paints opaquely on the canvas.
PixelRect opaquePart(const Raster& raster, const DrawItem& item) {
    return copiedTo(raster.opaqueArea, item).intersected(item.bounds);
}

/// Puts a part of a raster on the canvas pixel for pixel. Its opaque part is copied whole, and the edges round it
/// square by square: those squares that are opaque are copied, and the others blended.
void copyRaster(const Raster& raster, const DrawItem& item, double alpha, const PlacedImage& target,
                const PixelRect& area) {
    const PlacedImage source{raster.image.get(), copiedTo(raster.area, item)};
    const auto paintSquares = [&](const PixelRect& part) {
        raster.coverage.forEachPainted(copiedFrom(part, item), [&](const PixelRect& squares, bool isOpaque) {
            if (isOpaque && alpha >= 1) return copy(source, target, copiedTo(squares, item));
            blit(source, alpha, target, copiedTo(squares, item));
        });
    };
    const PixelRect opaque = alpha >= 1 ? opaquePart(raster, item).intersected(area) : PixelRect{};
    if (opaque.area() == 0) return paintSquares(area);
    copy(source, target, opaque);
    std::vector<PixelRect> edges{area};
    carve(edges, opaque);
    for (const PixelRect& edge : edges) paintSquares(edge);
}

bool needsImage(const DrawItem& item) {
    return !item.isRaster() || item.crop;
}

template <class Images>
void keepImages(const DrawList& list, Images& from, Images& into) {
    for (const DrawItem& item : list) {
        if (needsImage(item)) into.insert(from.extract(item.content));
        keepImages(item.layer, from, into);
    }
}

} // namespace

Painter::Painter(double scale, Quality quality, const PixelRect& canvas)
    : scale_(scale), quality_(quality), rasters_(bytesOf(spareRasters, canvas), quality),
      stamps_(bytesOf(stamps, canvas)) {}

void Painter::repaint(const PlacedImage& canvas, const DrawList& list, const std::vector<PixelRect>& areas) {
    std::vector<RasterRequest> requests;
    for (const DrawItem& item : list) {
        const auto touchesItem = [&](const PixelRect& area) { return item.bounds.overlaps(area); };
        if (std::ranges::any_of(areas, touchesItem)) collectRequests(item, requests);
    }
    // A new screen is rasterised once the last one's rasters have gone, but for the spares.
    if (rasters_.lacksAny(requests)) rasters_.trim(requestsOf(list));
    rasters_.prepare(requests);
    for (const PixelRect& area : areas) repaintArea(canvas, list, area);
    forgetUnshown(list);
}

Painter::Plan Painter::planFor(const DrawItem& item) const {
    const Matrix& m = item.transform;
    const Rect bounds = item.artwork->bounds();
    const Point stretch = m.magnification() * (1 / scale_);
    const bool isLarge = bounds.width * stretch.x * bounds.height * stretch.y > largePicture;
    const bool isText = item.artwork->technique() == Artwork::Technique::rasterOnWholePixels;
    const bool isAtRest = std::abs(m.b) + std::abs(m.c) + std::abs(stretch.x - 1) + std::abs(stretch.y - 1) < 1e-6;
    const bool fitsRaster = std::max(bounds.width, bounds.height) * scale_ <= longestRasterSide;
    if (item.artwork->detail() == Artwork::Detail::flat) {
        const Point scale{std::min(flatDetail * scale_ * rasterStep(stretch.x), longestRasterSide / bounds.width),
                          std::min(flatDetail * scale_ * rasterStep(stretch.y), longestRasterSide / bounds.height)};
        return {{item.artwork.get(), scale, item.ink}, false};
    }
    if (isAtRest && fitsRaster && (isLarge || isText || quality_ == Quality::low)) {
        return {{item.artwork.get(), {std::copysign(scale_, m.a), std::copysign(scale_, m.d)}, item.ink}, true};
    }

    const bool isOversampled = !isLarge && quality_ == Quality::high;
    const double fineness = scale_ * (isOversampled ? std::clamp(finestScale / scale_, 1.0, mostOversampling) : 1);
    const Point scale{std::min(fineness * rasterStep(stretch.x), longestRasterSide / bounds.width),
                      std::min(fineness * rasterStep(stretch.y), longestRasterSide / bounds.height)};
    return {{item.artwork.get(), scale, item.ink}, false};
}

std::vector<RasterRequest> Painter::requestsOf(const DrawList& list) const {
    std::vector<RasterRequest> requests;
    for (const DrawItem& item : list) collectRequests(item, requests);
    return requests;
}

void Painter::collectRequests(const DrawItem& item, std::vector<RasterRequest>& requests) const {
    if (item.isRaster()) requests.push_back(planFor(item).request);
    for (const DrawItem& member : item.layer) collectRequests(member, requests);
}

void Painter::repaintArea(const PlacedImage& canvas, const DrawList& list, const PixelRect& area) {
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, area); });
    if (cover != list.rend()) return paint({std::prev(cover.base()), list.end()}, canvas, area);
    fillBackdrop(canvas, list, area);
    paint(list, canvas, area);
}

void Painter::fillBackdrop(const PlacedImage& canvas, const DrawList& list, const PixelRect& area) {
    std::vector<PixelRect> bare{area};
    for (const DrawItem& item : list) {
        if (bare.empty()) return;
        if (item.bounds.overlaps(area)) carve(bare, opaquePartOf(item));
    }
    const Context context = contextOn(canvas);
    for (const PixelRect& part : bare) addRectangle(context.get(), part.toRect());
    setSource(context.get(), backdrop);
    cairo_fill(context.get());
}

PixelRect Painter::opaquePartOf(const DrawItem& item) {
    const Raster* raster = copiedOpaquely(item);
    return raster ? opaquePart(*raster, item) : PixelRect{};
}

const Raster* Painter::copiedOpaquely(const DrawItem& item) {
    if (item.alpha < 1 || needsImage(item)) return nullptr;
    const auto [request, isCopied] = planFor(item);
    return isCopied ? &rasters_.get(request) : nullptr;
}

bool Painter::hides(const DrawItem& item, const PixelRect& area) {
    if (!item.bounds.contains(area)) return false;
    const Raster* raster = copiedOpaquely(item);
    return raster && (opaquePart(*raster, item).contains(area) || raster->coverage.isOpaque(copiedFrom(area, item)));
}

void Painter::paint(std::span<const DrawItem> items, const PlacedImage& target, const PixelRect& area) {
    for (const DrawItem& item : items) {
        if (!item.bounds.overlaps(area)) continue;
        const Plan plan = needsImage(item) ? Plan{} : planFor(item);
        Surface* image = needsImage(item) ? &images_[item.content] : plan.isCopied ? nullptr : stamps_.stampFor(item);
        if (image) {
            if (!*image) *image = imageOf(item);
            blit({image->get(), item.bounds}, item.alpha, target, area);
        } else {
            paintRaster(item, plan, item.alpha, target, item.bounds.intersected(area));
        }
    }
}

void Painter::paintRaster(const DrawItem& item, const Plan& plan, double alpha, const PlacedImage& target,
                          const PixelRect& area) {
    const Raster& raster = rasters_.get(plan.request);
    if (plan.isCopied) return copyRaster(raster, item, alpha, target, area);
    const Matrix toArt{1 / plan.request.scale.x, 0, 0, 1 / plan.request.scale.y, 0, 0};
    blitTransformed({raster.image.get(), raster.area}, item.transform * toArt, alpha, target, area);
}

Surface Painter::imageOf(const DrawItem& item) {
    Surface surface = makeSurface(item.bounds.width, item.bounds.height);
    const PlacedImage image{surface.get(), item.bounds};
    if (item.isRaster()) {
        paintRaster(item, planFor(item), 1, image, item.bounds);
    } else if (item.artwork) {
        const Context context = contextOn(image);
        transform(context.get(), item.transform);
        if (quality_ == Quality::low) cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
        item.artwork->paint(context.get(), item.ink);
    } else {
        paint(item.layer, image, item.bounds);
        for (const Filter& filter : item.filters) applyFilter(surface.get(), filter, scale_);
    }
    for (const CanvasCrop* crop = item.crop.get(); crop; crop = crop->outer.get()) cutTo(*crop, image);
    return surface;
}

void Painter::forgetUnshown(const DrawList& shown) {
    auto old = std::exchange(images_, {});
    keepImages(shown, old, images_);
    stamps_.finishFrame();
    if (rasters_.hasGrown()) rasters_.trim(requestsOf(shown));
}

} // namespace rt
