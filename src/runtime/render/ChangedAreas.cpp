#include "runtime/render/DrawList.h"
#include "runtime/render/Fingerprint.h"

namespace rt {
namespace {

/// Repainting one more rectangle costs about as much as this many more pixels.
constexpr int rectangleCost = 600;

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

} // namespace

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after) {
    std::vector<std::pair<std::uint64_t, std::size_t>> oldLooks;
    oldLooks.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) oldLooks.emplace_back(lookOf(before[index]), index);
    std::ranges::sort(oldLooks);

    // An item is unchanged when it was there before, above all the unchanged ones below it.
    std::vector<PixelRect> areas;
    std::size_t unmatched = 0;
    for (const DrawItem& item : after) {
        const std::uint64_t look = lookOf(item);
        const auto same = std::ranges::lower_bound(oldLooks, std::pair(look, unmatched));
        if (same == oldLooks.end() || same->first != look) {
            addArea(areas, item.bounds);
            continue;
        }
        for (; unmatched < same->second; ++unmatched) addArea(areas, before[unmatched].bounds);
        ++unmatched;
    }
    for (; unmatched < before.size(); ++unmatched) addArea(areas, before[unmatched].bounds);
    return areas;
}

} // namespace rt
