/*
 * Joins runs of still raster pictures into collages, so that one placement stands for several.
 * mergeStillPictures tries each placement as the lowest of a run, collageFrom gathers what may
 * join it, and asMember and goTogether decide on each candidate.
 */
#include "runtime/art/StillPictures.h"

#include "runtime/render/Collage.h"

#include <span>

namespace rt {
namespace {

constexpr double leastArea = 200 * 200;
/// A collage may be so much larger than its lowest picture.
constexpr double mostGrowth = 1.35;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

std::optional<Collage::Member> asMember(const Placement& placement) {
    const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&placement.content);
    if (!artwork || (*artwork)->technique() != Artwork::Technique::raster || placement.isAnimated())
        return std::nullopt;
    const Pose pose = placement.poseAt(placement.from);
    // The binding must name every field of the traits, so a new one stops the build here until it
    // is considered.
    const auto& [ignoresMouse, isButton, crop] = placement.traits;
    const bool isPlain = placement.filters.empty() && pose.brightness == 1 && !isButton && !crop;
    if (!isPlain || !pose.transform().isInvertible()) return std::nullopt;
    return Collage::Member{*artwork, pose.transform(), pose.alpha, placement.ink};
}

bool goTogether(const Placement& one, const Placement& other) {
    return one.from == other.from && one.until == other.until && one.traits.ignoresMouse == other.traits.ignoresMouse;
}

/// The members of the collage that begins with the first of `placements`.
std::vector<Collage::Member> collageFrom(std::span<const Placement> placements) {
    std::vector<Collage::Member> members;
    Rect bounds;
    for (const Placement& placement : placements) {
        const auto member = asMember(placement);
        // The run ends at the first misfit: a picture beyond it may not slip below it into the
        // collage.
        if (!member || !goTogether(placement, placements.front())) break;
        bounds = bounds.united(member->bounds());
        // The first member is measured by itself. If it covers 400 by 100, just enough, a union of
        // 500 by 100 passes, as 50000 is within 54000, but 600 by 100 ends the run.
        const double lowest = areaOf(members.empty() ? bounds : members.front().bounds());
        if (lowest < leastArea || areaOf(bounds) > mostGrowth * lowest) break;
        members.push_back(*member);
    }
    return members;
}

} // namespace

void mergeStillPictures(std::vector<Placement>& placements) {
    for (auto first = placements.begin(); first != placements.end(); ++first) {
        auto members = collageFrom({first, placements.end()});
        if (members.size() < 2) continue;
        // Erasing behind `first` leaves that iterator valid. The count is taken before the members
        // are moved away.
        placements.erase(first + 1, first + std::ssize(members));
        first->content = std::make_shared<Collage>(std::move(members));
        // Each member carries its own transform, alpha and ink, so keeping them here would apply
        // the first one's twice. The span and ignoresMouse stay, as all members share them.
        first->pose = {};
        first->insertion.reset();
        first->ink.reset();
    }
}

} // namespace rt
