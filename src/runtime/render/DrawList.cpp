#include "runtime/render/DrawList.h"

#include "runtime/Engine.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputRouter.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/Effects.h"
#include "runtime/render/Fingerprint.h"

namespace rt {
namespace {

constexpr double faintestAlpha = 1.0 / 255;
/// Smoothing reaches this many canvas pixels past a picture's bounds.
constexpr double smoothingReach = 2;

constexpr double hoverBrightness = 1.12;
constexpr double hoverSwell = 0.08;
constexpr double largestSwell = 6;

/// What an object inherits from those that hold it.
struct Inherited {
    Matrix transform;
    Color ink;
    std::shared_ptr<const CanvasCrop> crop;
};

class Recorder {
public:
    Recorder(const Rect& canvas, double scale) : canvas_(canvas), scale_(scale) {}

    void record(const DisplayObject& object, const Inherited& above, DrawList& into) const {
        if (!object.visible || object.alpha() < faintestAlpha) return;
        Inherited here{above.transform * object.transform(), object.ink.value_or(above.ink), above.crop};
        double brightness = object.pose().brightness;
        if (object.hoverLook && isHovered(object)) {
            here.transform = here.transform * swellOf(object);
            brightness *= hoverBrightness;
        }
        if (!here.transform.isInvertible()) return;
        if (object.crop) here.crop = cropWithin(*object.crop, here);
        if (here.crop && here.crop->bounds.isEmpty()) return;

        const std::size_t first = into.size();
        if (const Container* container = object.asContainer()) {
            for (const auto& child : container->children()) record(*child, here, into);
        } else if (auto artwork = object.artwork()) {
            recordArtwork(std::move(artwork), here, into);
        }
        if (into.size() == first) return;

        const auto [red, green, blue] = object.colorMultiplier;
        const bool isTinted = brightness != 1 || object.colorMultiplier != ColorMultiplier{};
        if (isTinted || !object.filters.empty() || (object.alpha() < 1 && into.size() > first + 1)) {
            std::vector<Filter> filters;
            if (isTinted)
                filters.emplace_back(
                    ColorMatrixFilter::scaling(red * brightness, green * brightness, blue * brightness));
            filters.insert(filters.end(), object.filters.begin(), object.filters.end());
            gatherIntoLayer(into, first, std::move(filters), above);
        }
        if (object.alpha() < 1) into.back().alpha *= object.alpha();
    }

private:
    bool isHovered(const DisplayObject& object) const {
        const DisplayObject* under = hovered_.get();
        while (under && under != &object) under = under->parent();
        return under && object.mouseEnabled;
    }

    static Matrix swellOf(const DisplayObject& object) {
        const Rect bounds = object.localBounds();
        const double swell = std::min(hoverSwell, largestSwell / std::max({bounds.width, bounds.height, 1.0}));
        const double factor = engine().input().isButtonDown() ? 1 - swell / 2 : 1 + swell;
        return Matrix::translation(bounds.centre() * (1 - factor)) * Matrix::scaling(factor);
    }

    Rect visibleArea(const Inherited& state) const { return state.crop ? state.crop->bounds : canvas_; }

    std::shared_ptr<const CanvasCrop> cropWithin(const Crop& crop, const Inherited& state) const {
        const Rect bounds = state.transform.apply(crop.rect).intersected(visibleArea(state));
        const auto print = Fingerprint().add(state.transform).add(crop).add(state.crop ? state.crop->fingerprint : 0);
        return std::make_shared<CanvasCrop>(CanvasCrop{crop, state.transform, state.crop, bounds, print.value()});
    }

    void recordArtwork(std::shared_ptr<const Artwork> artwork, const Inherited& state, DrawList& into) const {
        if (artwork->technique() == Artwork::Technique::none || artwork->bounds().isEmpty()) return;
        const Rect whole = state.transform.apply(artwork->bounds()).grown(smoothingReach);
        const Rect seen = whole.intersected(visibleArea(state));
        if (seen.isEmpty()) return;

        DrawItem& item = into.emplace_back();
        item.transform = state.transform;
        item.ink = state.ink;
        if (seen != whole.intersected(canvas_) || (state.crop && !isDeepInside(seen, *state.crop)))
            item.crop = state.crop;
        item.bounds = PixelRect::around(seen);
        item.content = Fingerprint()
                           .add(artwork->id())
                           .add(item.transform)
                           .add(item.ink)
                           .add(item.crop ? item.crop->fingerprint : 0)
                           .value();
        item.artwork = std::move(artwork);
    }

    /// Whether no edge or corner of the crops comes near that area, so that they need not be applied to it.
    static bool isDeepInside(const Rect& area, const CanvasCrop& crop) {
        const Rect local = crop.transform.inverted().apply(area);
        const Rect safe = crop.shape.rect.grown(-crop.shape.cornerRadius);
        return safe.contains({local.x, local.y}) && safe.contains({local.right(), local.bottom()}) &&
               (!crop.outer || isDeepInside(area, *crop.outer));
    }

    void gatherIntoLayer(DrawList& list, std::size_t first, std::vector<Filter> filters, const Inherited& state) const {
        DrawItem item;
        item.layer.assign(std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(first)),
                          std::make_move_iterator(list.end()));
        list.resize(first);

        Fingerprint print;
        Rect bounds;
        for (const DrawItem& member : item.layer) {
            bounds = bounds.united(member.bounds.toRect());
            print.add(member.content).add(member.alpha);
        }
        for (const Filter& filter : filters) {
            bounds = bounds.grown(reachOf(filter, scale_));
            addTo(print, filter);
        }
        // Only a filter can reach past the crop that the members have been cut to.
        if (!filters.empty()) item.crop = state.crop;
        item.filters = std::move(filters);
        item.bounds = PixelRect::around(bounds.intersected(canvas_));
        item.content = print.add(item.crop ? item.crop->fingerprint : 0).value();
        list.push_back(std::move(item));
    }

    Rect canvas_;
    double scale_;
    DisplayObjectPtr hovered_ = engine().input().hovered();
};

} // namespace

DrawList recordDrawList(const DisplayObject& root, const Matrix& toCanvas, const Rect& canvas) {
    DrawList list;
    Recorder(canvas, toCanvas.a).record(root, {toCanvas, Color::rgb(0xFFFFFF), nullptr}, list);
    return list;
}

} // namespace rt
