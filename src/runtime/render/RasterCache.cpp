#include "runtime/render/RasterCache.h"

#include "runtime/render/Fingerprint.h"

namespace rt {
namespace {

/// The lower qualities paint with fewer pixels, and stretch them: softly, or as blocks.
double detailOf(Quality quality) {
    return quality == Quality::high ? 1 : quality == Quality::medium ? 0.7 : 0.55;
}

std::size_t bytesOf(const Raster& raster) {
    return 4 * static_cast<std::size_t>(raster.area.area());
}

} // namespace

const Raster& RasterCache::get(const Artwork& artwork, Point scale, Color ink) {
    const auto key = Fingerprint().add(artwork.id()).add(scale).add(artwork.usesInk() ? ink : Color{}).value();
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{rasterise(artwork, scale, ink), now_}).first;
        bytes_ += bytesOf(found->second.raster);
    }
    found->second.lastUse = now_;
    return found->second.raster;
}

void RasterCache::trim() {
    while (bytes_ > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == now_) break;
        bytes_ -= bytesOf(oldest->second.raster);
        entries_.erase(oldest);
    }
    ++now_;
}

Raster RasterCache::rasterise(const Artwork& artwork, Point scale, Color ink) const {
    const Matrix scaling{scale.x, 0, 0, scale.y, 0, 0};
    const PixelRect area = PixelRect::around(scaling.apply(artwork.bounds()));
    // Small type would be unreadable with fewer pixels.
    const double detail = artwork.technique() == Artwork::Technique::raster ? detailOf(quality_) : 1;
    const PixelRect coarse = PixelRect::around({0, 0, area.width * detail, area.height * detail});

    Surface painted = makeSurface(coarse.width, coarse.height);
    const Context context(cairo_create(painted.get()));
    const Matrix reduce{1.0 * coarse.width / area.width, 0, 0, 1.0 * coarse.height / area.height, 0, 0};
    transform(context.get(), reduce * Matrix::translation({-1.0 * area.x, -1.0 * area.y}) * scaling);
    guarded("", [&] { artwork.paint(context.get(), ink); });
    if (detail == 1) return {std::move(painted), area};

    Surface stretched = makeSurface(area.width, area.height);
    const Context stretcher(cairo_create(stretched.get()));
    transform(stretcher.get(), reduce.inverted());
    cairo_set_source_surface(stretcher.get(), painted.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(stretcher.get()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(stretcher.get()),
                             quality_ == Quality::low ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_paint(stretcher.get());
    return {std::move(stretched), area};
}

} // namespace rt
