#include "runtime/render/Painter.h"

#include "runtime/render/Effects.h"

namespace rt {
namespace {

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
    const auto& [rect, radius] = crop.shape;
    if (radius == 0 && crop.transform.b == 0 && crop.transform.c == 0) {
        // On whole pixels, neighbours meet without a seam.
        const Rect exact = crop.transform.apply(rect);
        const Point corner{std::round(exact.x), std::round(exact.y)};
        addRectangle(context,
                     {corner.x, corner.y, std::round(exact.right()) - corner.x, std::round(exact.bottom()) - corner.y});
    } else {
        const SavedState saved(context);
        transform(context, crop.transform);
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
    if (item.artwork) {
        if (item.artwork->technique() != Artwork::Technique::vector) requests.push_back(planFor(item).request);
    } else if (!layers_.contains(item.content)) {
        for (const DrawItem& member : item.layer) collectRequests(member, requests);
    }
}

void Painter::paint(cairo_t* context, const DrawList& list, const PixelRect& area) {
    for (const DrawItem& item : list) {
        if (item.bounds.overlaps(area)) paintItem(context, item);
    }
}

void Painter::finishFrame(const DrawList& shown) {
    auto old = std::exchange(layers_, {});
    keepLayers(shown, old, layers_);
    rasters_.trim();
}

void Painter::paintItem(cairo_t* context, const DrawItem& item) {
    const SavedState saved(context);
    if (item.crop) clipTo(context, *item.crop);
    if (!item.artwork) {
        cairo_set_source_surface(context, layerImage(item), item.bounds.x, item.bounds.y);
    } else if (item.artwork->technique() != Artwork::Technique::vector) {
        setRasterSource(context, item);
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

void Painter::setRasterSource(cairo_t* context, const DrawItem& item) {
    const auto [request, isCopied] = planFor(item);
    const auto& [image, area] = rasters_.get(request);
    if (isCopied) {
        cairo_set_source_surface(context, image.get(), std::round(item.transform.tx) + area.x,
                                 std::round(item.transform.ty) + area.y);
        return;
    }
    const Matrix toImage{request.scale.x, 0, 0, request.scale.y, -1.0 * area.x, -1.0 * area.y};
    const cairo_matrix_t fromCanvas = toCairo(toImage * item.transform.inverted());
    addRectangle(context, item.bounds.toRect());
    cairo_clip(context);
    cairo_set_source_surface(context, image.get(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(context), &fromCanvas);
    cairo_pattern_set_filter(cairo_get_source(context),
                             quality_ == Quality::low ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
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
