#include "runtime/render/DrawList.h"
#include "runtime/render/Fingerprint.h"

namespace rt {
namespace {

/// Repainting one more rectangle costs about as much as this many more pixels.
constexpr int rectangleCost = 600;
constexpr int mostSlices = 6;
/// Only so large a picture is asked whether it hides what changed under it.
constexpr int leastHidingArea = 64 * 64;

std::uint64_t lookOf(const DrawItem& item) {
    return Fingerprint().add(item.content).add(item.alpha).value();
}

/// Adds `area`, melting it with those that are cheaper to repaint along with it.
void addArea(std::vector<PixelRect>& areas, PixelRect area) {
    for (std::size_t index = 0; index < areas.size();) {
        const PixelRect both = area.united(areas[index]);
        if (both.area() > area.area() + areas[index].area() + rectangleCost) {
            ++index;
            continue;
        }
        area = both;
        areas[index] = areas.back();
        areas.pop_back();
        index = 0;
    }
    areas.push_back(area);
}

/// Adds what the item covers. A long, slanting picture leaves most of its bounds empty, and is added in slices.
void addItem(std::vector<PixelRect>& areas, const DrawItem& item) {
    const Rect whole = item.artwork ? item.artwork->bounds() : Rect{};
    const Point stretch = item.transform.magnification();
    const Point size{whole.width * stretch.x, whole.height * stretch.y};
    const double slenderness = whole.isEmpty() ? 1 : std::max(size.x / size.y, size.y / size.x);
    const int slices =
        item.bounds.area() > 2 * size.x * size.y ? std::min(mostSlices, static_cast<int>(slenderness)) : 1;
    if (slices < 2) return addArea(areas, item.bounds);

    const Point step = size.x > size.y ? Point{whole.width / slices, 0} : Point{0, whole.height / slices};
    for (int index = 0; index < slices; ++index) {
        const Rect slice{whole.x + index * step.x, whole.y + index * step.y, step.x > 0 ? step.x : whole.width,
                         step.y > 0 ? step.y : whole.height};
        const PixelRect area =
            PixelRect::around(item.transform.apply(slice).grown(DrawItem::smoothingReach)).intersected(item.bounds);
        if (area.area() > 0) addArea(areas, area);
    }
}

} // namespace

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, const OpaquePart& opaquePart) {
    std::vector<std::pair<std::uint64_t, std::size_t>> oldLooks;
    oldLooks.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) oldLooks.emplace_back(lookOf(before[index]), index);
    std::ranges::sort(oldLooks);

    // An item is unchanged when it was there before, above all the unchanged ones below it. Each unchanged one is
    // kept with the items that changed below it, in both lists, which it may hide.
    struct Unchanged {
        const DrawItem* item;
        std::size_t changedBelow;
    };
    std::vector<Unchanged> unchanged;
    std::vector<const DrawItem*> changed;
    std::vector<PixelRect> areas;
    std::size_t unmatched = 0;
    for (const DrawItem& item : after) {
        const std::uint64_t look = lookOf(item);
        const auto same = std::ranges::lower_bound(oldLooks, std::pair(look, unmatched));
        if (same == oldLooks.end() || same->first != look) {
            addItem(areas, item);
            changed.push_back(&item);
            continue;
        }
        for (; unmatched < same->second; ++unmatched) {
            addItem(areas, before[unmatched]);
            changed.push_back(&before[unmatched]);
        }
        ++unmatched;
        unchanged.push_back({&item, changed.size()});
    }
    for (; unmatched < before.size(); ++unmatched) {
        addItem(areas, before[unmatched]);
        changed.push_back(&before[unmatched]);
    }

    // What an unchanged item hides is unchanged, unless something that changed above it shows there.
    for (const auto& [item, changedBelow] : unchanged) {
        if (areas.empty()) break;
        const auto inAreas = [&](const PixelRect& area) { return area.overlaps(item->bounds); };
        if (item->bounds.area() < leastHidingArea || !std::ranges::any_of(areas, inAreas)) continue;
        const PixelRect hidden = opaquePart(*item);
        const auto showsAbove = [&](const DrawItem* above) { return above->bounds.overlaps(hidden); };
        if (hidden.area() == 0 || std::any_of(changed.begin() + changedBelow, changed.end(), showsAbove)) continue;
        carve(areas, hidden);
    }
    return areas;
}

} // namespace rt
