/*
 * Flattens a tree of display objects into the list of items to paint. The walk hands transform,
 * ink and crops down to the children, and each object then tints, filters or fades the items that
 * its subtree added at the end of the list. Placements and fades are rounded to coarse steps, and
 * each item gets a fingerprint of what it shows, so that changedAreas can match two lists cheaply.
 */
#include "runtime/render/DrawList.h"

#include "runtime/Engine.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputRouter.h"
#include "runtime/render/Effects.h"
#include "runtime/render/Fingerprint.h"

namespace rt {
namespace {

/// Changes that are finer than these cannot be seen, and are not worth repainting for.
constexpr double finestMove = 0.25;
constexpr double finestFade = 1.0 / 64;

constexpr double hoverBrightness = 1.12;
constexpr double hoverSwell = 0.08;
constexpr double largestSwell = 6;

double roundTo(double value, double step) {
    // For example, 0.3 in steps of 0.25 gives 0.25. Zeros of both signs compare equal but differ
    // in their bits.
    return std::nearbyint(value / step) * step + 0.0; // The sum drops the sign of a zero.
}

/// The nearest placement of those that differ by `finestMove` somewhere in the art. Unturned and unscaled stays so.
Matrix coarsened(const Matrix& m, const Rect& bounds, double scale) {
    // One step moves the farthest point of the art by at most `finestMove`: at scale 1 and a reach
    // of 100, the step is 1 / 400. `scale` is a whole number of steps, so art that is only scaled
    // by it keeps its exact size. The reach must not be zero, which recordArtwork ensures by
    // turning empty bounds away.
    const auto stepFor = [scale](double from, double to) {
        return scale / std::ceil(std::max(std::abs(from), std::abs(to)) * scale / finestMove);
    };
    const double alongX = stepFor(bounds.x, bounds.right());
    const double alongY = stepFor(bounds.y, bounds.bottom());
    return {roundTo(m.a, alongX), roundTo(m.b, alongX),      roundTo(m.c, alongY),
            roundTo(m.d, alongY), roundTo(m.tx, finestMove), roundTo(m.ty, finestMove)};
}

/// Where the placed art can leave paint: within its bounds, and once it has been rastered, within its ink.
Rect extentOf(const Artwork& artwork, const Matrix& placed) {
    const std::optional<InkExtent>& ink = artwork.inkExtent();
    if (!ink) return placed.apply(artwork.bounds());
    // The box around a turned box grows, but a circle about the art's origin does not. Ink within
    // 10 of the origin stays 20 wide at 45 degrees, where its box would become 28.
    const double radius = ink->reach * placed.largestStretch();
    const Rect round{placed.tx - radius, placed.ty - radius, 2 * radius, 2 * radius};
    return placed.apply(ink->box).intersected(round);
}

/// What an object inherits from those that hold it.
struct Inherited {
    Matrix transform;
    Color ink;
    Rect visibleArea;
    // Null when there are only straight, square-cornered crops, which narrow `visibleArea`
    // instead.
    std::shared_ptr<const CanvasCrop> crop;
};

class Recorder {
public:
    explicit Recorder(double scale) : scale_(scale) {}

    void record(const DisplayObject& object, const Inherited& above, DrawList& into) const {
        // Less than half a step of fading would round to zero, so the whole subtree is skipped.
        if (!object.visible || object.alpha() < finestFade / 2) return;
        Inherited here{above.transform * object.transform(), object.ink.value_or(above.ink), above.visibleArea,
                       above.crop};
        double brightness = object.pose().brightness;
        if (object.hoverLook && isHovered(object)) {
            here.transform = here.transform * swellOf(object);
            brightness *= hoverBrightness;
        }
        // Later steps invert this matrix, as isDeepInside does with the one that a crop keeps.
        if (!here.transform.isInvertible()) return;
        if (object.crop) applyCrop(*object.crop, here);
        if (here.visibleArea.isEmpty()) return;

        // An index, since the list may move in memory as it grows. From here to the end, the items
        // are this object's own.
        const std::size_t first = into.size();
        if (const Container* container = object.asContainer()) {
            for (const auto& child : container->children()) record(*child, here, into);
        } else if (auto artwork = object.artwork()) {
            recordArtwork(std::move(artwork), here, into);
        }
        // Otherwise `into.back()` below would be another object's item, or there would be none.
        if (into.size() == first) return;

        const auto [red, green, blue] = object.colorMultiplier;
        const bool isTinted = brightness != 1 || object.colorMultiplier != ColorMultiplier{};
        // Several items must be merged before they fade, or the lower ones would show through the
        // upper. A single item just has its alpha multiplied.
        if (isTinted || !object.filters.empty() || (object.alpha() < 1 && into.size() > first + 1)) {
            std::vector<Filter> filters;
            if (isTinted)
                filters.emplace_back(
                    ColorMatrixFilter::scaling(red * brightness, green * brightness, blue * brightness));
            filters.insert(filters.end(), object.filters.begin(), object.filters.end());
            // Takes the parent's state, not `here`: the members already carry this object's own
            // crop, and a filter may reach beyond it.
            gatherIntoLayer(into, first, std::move(filters), above);
        }
        // After the gathering above, a fading object has exactly one item left, the last.
        if (object.alpha() < 1) into.back().alpha = roundTo(into.back().alpha * object.alpha(), finestFade);
    }

private:
    bool isHovered(const DisplayObject& object) const {
        // An object also counts as hovered when the pointer is on a descendant, so this climbs
        // from the hovered one.
        const DisplayObject* under = hovered_.get();
        while (under && under != &object) under = under->parent();
        return under && object.mouseEnabled;
    }

    static Matrix swellOf(const DisplayObject& object) {
        const Rect bounds = object.localBounds();
        // A width of 200 gives 6 / 200 = 0.03, and so a growth of 6 units; a width of 50 stays at
        // 0.08 and grows by 4. The 1.0 prevents a division by zero.
        const double swell = std::min(hoverSwell, largestSwell / std::max({bounds.width, bounds.height, 1.0}));
        const double factor = engine().input().isButtonDown() ? 1 - swell / 2 : 1 + swell;
        // The shift keeps the centre where it was while the object swells around it.
        return Matrix::translation(bounds.centre() * (1 - factor)) * Matrix::scaling(factor);
    }

    static void applyCrop(const Crop& crop, Inherited& state) {
        Rect bounds = state.transform.apply(crop.rect);
        if (crop.cornerRadius == 0 && state.transform.b == 0 && state.transform.c == 0) {
            // On whole pixels, neighbours meet without a seam. The edges are rounded as a picture on whole pixels is
            // placed, to the finest move and then to the pixel, so that the crop and the picture move alike.
            const auto edge = [](double coordinate) { return nearestPixel(roundTo(coordinate, finestMove)); };
            const int left = edge(bounds.x);
            const int top = edge(bounds.y);
            // Sizes come from the rounded edges: 3.3 to 6.7 becomes 3 to 7, four pixels wide,
            // though 3.4 alone would round to three.
            bounds = PixelRect{left, top, edge(bounds.right()) - left, edge(bounds.bottom()) - top}.toRect();
        } else {
            // Includes the outer crop's fingerprint, and so stands for the whole chain.
            const auto print = Fingerprint().add(state.transform).add(crop).add(fingerprintOf(state.crop));
            state.crop = std::make_shared<CanvasCrop>(CanvasCrop{crop, state.transform, state.crop, print.value()});
        }
        // For a slanting or rounded crop this is only the box around it; the crop kept in `state`
        // does the exact cutting.
        state.visibleArea = state.visibleArea.intersected(bounds);
    }

    static std::uint64_t fingerprintOf(const std::shared_ptr<const CanvasCrop>& crop) {
        return crop ? crop->fingerprint : 0;
    }

    /// Cuts the item to what can be seen of `extent`, and gives it its fingerprint.
    static void finish(DrawItem& item, const Rect& extent, const Inherited& state, Fingerprint print) {
        if (state.crop && !isDeepInside(extent, *state.crop)) item.crop = state.crop;
        item.bounds = PixelRect::around(extent.intersected(state.visibleArea));
        // Bounds and crop must be settled first. Alpha is left out because record still changes it
        // afterwards; whoever compares items adds it.
        item.content = print.add(item.bounds).add(fingerprintOf(item.crop)).value();
    }

    void recordArtwork(std::shared_ptr<const Artwork> artwork, const Inherited& state, DrawList& into) const {
        if (artwork->technique() == Artwork::Technique::none || artwork->bounds().isEmpty()) return;
        const Matrix placed = coarsened(state.transform, artwork->bounds(), scale_);
        const Rect extent = extentOf(*artwork, placed).grown(DrawItem::smoothingReach);
        // Rounding can flatten a very small scale to zero, so the rounded matrix is tested again.
        if (!placed.isInvertible() || extent.intersected(state.visibleArea).isEmpty()) return;

        DrawItem& item = into.emplace_back();
        item.transform = placed;
        item.ink = state.ink;
        finish(item, extent, state, Fingerprint().add(artwork->id()).add(item.transform).add(item.ink));
        // Moved last, as the extent and the id are read from it above.
        item.artwork = std::move(artwork);
    }

    /// Whether no edge or corner of the crops comes near that area, so that they need not be applied to it.
    static bool isDeepInside(const Rect& area, const CanvasCrop& crop) {
        const Rect local = crop.transform.inverted().apply(area);
        // Shrinking by the radius leaves out the corners: 100 by 60 with a radius of 10 leaves 80
        // by 40. A turned area is tested by its box, which can only err towards keeping the crop.
        const Rect safe = crop.shape.rect.grown(-crop.shape.cornerRadius);
        return safe.contains({local.x, local.y}) && safe.contains({local.right(), local.bottom()}) &&
               (!crop.outer || isDeepInside(area, *crop.outer));
    }

    void gatherIntoLayer(DrawList& list, std::size_t first, std::vector<Filter> filters, const Inherited& state) const {
        DrawItem item;
        item.layer.assign(std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(first)),
                          std::make_move_iterator(list.end()));
        // Drops the emptied items that the move left behind, so that the layer takes their place.
        list.resize(first);

        Fingerprint print;
        Rect bounds;
        for (const DrawItem& member : item.layer) {
            bounds = bounds.united(member.bounds.toRect());
            print.add(member.content).add(member.alpha);
        }
        for (const Filter& filter : filters) {
            // Reaches add up, since each filter works on what the one before it has spread.
            bounds = bounds.grown(reachOf(filter, scale_));
            addTo(print, filter);
        }
        item.filters = std::move(filters);
        finish(item, bounds, state, print);
        list.push_back(std::move(item));
    }

    double scale_;
    // Read once, so that the whole walk goes by the same hovered object.
    DisplayObjectPtr hovered_ = engine().input().hovered();
};

} // namespace

// The scale is read from `toCanvas.a` alone, so `toCanvas` is expected to scale evenly and not
// turn. The root starts with white ink and no crop but the canvas.
DrawList recordDrawList(const DisplayObject& root, const Matrix& toCanvas, const Rect& canvas) {
    DrawList list;
    Recorder(toCanvas.a).record(root, {toCanvas, Color::rgb(0xFFFFFF), canvas, nullptr}, list);
    return list;
}

} // namespace rt
