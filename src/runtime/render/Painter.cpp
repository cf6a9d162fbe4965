#include "runtime/render/Painter.h"

#include "runtime/render/Blitter.h"
#include "runtime/render/Effects.h"

namespace rt {
namespace {

constexpr Color backdrop = Color::rgb(0x171046);
/// A picture with more stage pixels than this is put on whole canvas pixels, where it can be copied as it is.
constexpr double largePicture = 130 * 130;
/// A small one moves by fractions of a pixel, and stays crisp by being drawn finer than the canvas.
constexpr double finestScale = 2.5;
constexpr double mostOversampling = 1.6;
constexpr double longestRasterSide = 4096;

/// Rounds up to a power of the root of 2, so that a picture that grows or shrinks needs only a few rasters.
double rasterStep(double magnification) {
    constexpr double tolerance = 0.35;
    return std::exp2(std::ceil(2 * std::log2(magnification) - tolerance) / 2);
}

void clipTo(cairo_t* context, const CanvasCrop& crop) {
    if (crop.outer) clipTo(context, *crop.outer);
    {
        const SavedState saved(context);
        transform(context, crop.transform);
        const auto& [rect, radius] = crop.shape;
        const Rect inner = rect.grown(-radius);
        double angle = 0;
        for (const Point centre : {Point{inner.right(), inner.bottom()},
                                   {inner.x, inner.bottom()},
                                   {inner.x, inner.y},
                                   {inner.right(), inner.y}}) {
            cairo_arc(context, centre.x, centre.y, radius, toRadians(angle), toRadians(angle + 90));
            angle += 90;
        }
    }
    cairo_clip(context);
}

/// Maps the pixels of an item's raster to those of the canvas.
Matrix placementOf(const Raster& raster, const DrawItem& item, Point scale, bool isCopied) {
    const Matrix fromImage = Matrix::translation({1.0 * raster.area.x, 1.0 * raster.area.y});
    if (isCopied)
        return Matrix::translation({std::round(item.transform.tx), std::round(item.transform.ty)}) * fromImage;
    return item.transform * Matrix{1 / scale.x, 0, 0, 1 / scale.y, 0, 0} * fromImage;
}

void keepLayers(const DrawList& list, std::unordered_map<std::uint64_t, Surface>& from,
                std::unordered_map<std::uint64_t, Surface>& into) {
    for (const DrawItem& item : list) {
        if (item.artwork) continue;
        into.insert(from.extract(item.content));
        keepLayers(item.layer, from, into);
    }
}

} // namespace

void Painter::prepare(const DrawList& list, const std::vector<PixelRect>& areas) {
    std::vector<RasterRequest> requests;
    for (const DrawItem& item : list) {
        const auto touchesItem = [&](const PixelRect& area) { return item.bounds.overlaps(area); };
        if (std::ranges::any_of(areas, touchesItem)) collectRequests(item, requests);
    }
    rasters_.prepare(requests);
}

void Painter::collectRequests(const DrawItem& item, std::vector<RasterRequest>& requests) const {
    if (item.isRaster()) requests.push_back(planFor(item).request);
    for (const DrawItem& member : item.layer) collectRequests(member, requests);
}

void Painter::repaint(cairo_t* canvas, const DrawList& list, const PixelRect& area) {
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, area); });
    if (cover != list.rend()) return paint(canvas, {std::prev(cover.base()), list.end()}, area);
    addRectangle(canvas, area.toRect());
    setSource(canvas, backdrop);
    cairo_fill(canvas);
    paint(canvas, list, area);
}

bool Painter::hides(const DrawItem& item, const PixelRect& area) {
    if (!item.bounds.overlaps(area) || !item.isRaster() || item.alpha < 1 || item.crop || !item.bounds.contains(area))
        return false;
    const auto [request, isCopied] = planFor(item);
    if (!isCopied) return false;
    PixelRect opaque = rasters_.get(request).opaqueArea;
    opaque.x += static_cast<int>(std::round(item.transform.tx));
    opaque.y += static_cast<int>(std::round(item.transform.ty));
    return opaque.contains(area);
}

void Painter::finishFrame(const DrawList& shown) {
    auto old = std::exchange(layers_, {});
    keepLayers(shown, old, layers_);
    if (!rasters_.hasGrown()) return;
    std::vector<RasterRequest> requests;
    for (const DrawItem& item : shown) collectRequests(item, requests);
    rasters_.trim(requests);
}

void Painter::paint(cairo_t* context, std::span<const DrawItem> items, const PixelRect& area) {
    for (const DrawItem& item : items) {
        if (item.bounds.overlaps(area)) paintItem(context, item, item.bounds.intersected(area));
    }
}

void Painter::paintItem(cairo_t* context, const DrawItem& item, const PixelRect& area) {
    cairo_surface_t* image = nullptr;
    Matrix placed = Matrix::translation({1.0 * item.bounds.x, 1.0 * item.bounds.y});
    if (item.isRaster()) {
        const auto [request, isCopied] = planFor(item);
        const Raster& raster = rasters_.get(request);
        image = raster.image.get();
        placed = placementOf(raster, item, request.scale, isCopied);
        if (!placed.isInvertible() || placed.apply(Rect{0, 0, 1.0 * raster.area.width, 1.0 * raster.area.height})
                                          .intersected(area.toRect())
                                          .isEmpty())
            return;
        if (!isCopied && !item.crop && quality_ != Quality::low) {
            Point origin;
            cairo_user_to_device(context, &origin.x, &origin.y);
            const Matrix shift = Matrix::translation(origin);
            return blitTransformed(image, shift * placed, item.alpha, cairo_get_target(context),
                                   PixelRect::around(shift.apply(area.toRect())));
        }
    } else if (!item.artwork) {
        image = layerImage(item);
    }

    const SavedState saved(context);
    addRectangle(context, area.toRect());
    cairo_clip(context);
    if (item.crop) clipTo(context, *item.crop);
    if (image) {
        transform(context, placed);
        cairo_set_source_surface(context, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context),
                                 quality_ == Quality::low ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    } else {
        if (item.alpha < 1) cairo_push_group(context);
        transform(context, item.transform);
        if (quality_ == Quality::low) cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        item.artwork->paint(context, item.ink);
        if (item.alpha >= 1) return;
        cairo_pop_group_to_source(context);
    }
    cairo_paint_with_alpha(context, item.alpha);
}

Painter::Plan Painter::planFor(const DrawItem& item) const {
    const Matrix& m = item.transform;
    const Rect bounds = item.artwork->bounds();
    const Point stretch = m.magnification() * (1 / scale_);
    const bool isLarge = bounds.width * stretch.x * bounds.height * stretch.y > largePicture;
    const bool isText = item.artwork->technique() == Artwork::Technique::rasterOnWholePixels;
    const bool isAtRest = std::abs(m.b) + std::abs(m.c) + std::abs(stretch.x - 1) + std::abs(stretch.y - 1) < 1e-6;
    const bool fitsRaster = std::max(bounds.width, bounds.height) * scale_ <= longestRasterSide;
    if (isAtRest && fitsRaster && (isLarge || isText || quality_ == Quality::low)) {
        return {{item.artwork.get(), {std::copysign(scale_, m.a), std::copysign(scale_, m.d)}, item.ink}, true};
    }

    const bool isOversampled = !isLarge && quality_ == Quality::high;
    const double fineness = scale_ * (isOversampled ? std::clamp(finestScale / scale_, 1.0, mostOversampling) : 1);
    const Point scale{std::min(fineness * rasterStep(stretch.x), longestRasterSide / bounds.width),
                      std::min(fineness * rasterStep(stretch.y), longestRasterSide / bounds.height)};
    return {{item.artwork.get(), scale, item.ink}, false};
}

cairo_surface_t* Painter::layerImage(const DrawItem& item) {
    if (const auto known = layers_.find(item.content); known != layers_.end()) return known->second.get();

    Surface image = makeSurface(item.bounds.width, item.bounds.height);
    const Context context(cairo_create(image.get()));
    cairo_translate(context.get(), -item.bounds.x, -item.bounds.y);
    paint(context.get(), item.layer, item.bounds);
    for (const Filter& filter : item.filters) applyFilter(image.get(), filter, scale_);
    return layers_.emplace(item.content, std::move(image)).first->second.get();
}

} // namespace rt
