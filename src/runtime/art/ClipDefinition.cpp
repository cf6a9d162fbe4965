/*
 * Works out what a clip's timeline shows on a frame: where each placement stands, what bounds it
 * has and which frame a label means. A pose starts from its resting values, is overwritten by the
 * key tracks, shifted by the sways and then set into the group's insertion. findQuietFrames() goes
 * through the same tracks and sways beforehand, to mark the frames on which little or nothing
 * changes.
 */
#include "runtime/art/ClipDefinition.h"

#include "runtime/display/Container.h"
#include "runtime/render/Artwork.h"

#include <cmath>

namespace rt {

Pose compose(const Pose& outer, const Pose& inner) {
    const Point position = outer.transform().apply(Point{inner.x, inner.y});
    // Mirroring one axis turns the sense of rotation round, so an inner 30 degrees counts as -30.
    // Mirroring both makes the product positive again and leaves the sense alone.
    const bool isMirrored = outer.scaleX * outer.scaleY < 0;
    return {.x = position.x,
            .y = position.y,
            .rotation = outer.rotation + (isMirrored ? -inner.rotation : inner.rotation),
            .scaleX = outer.scaleX * inner.scaleX,
            .scaleY = outer.scaleY * inner.scaleY,
            .alpha = outer.alpha * inner.alpha,
            .brightness = outer.brightness * inner.brightness};
}

double KeyTrack::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    // A frame before the first key takes that key's value. The track must have at least one key.
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    // The later key's ease shapes the way to it. With 0 on frame 1 and 8 on frame 5, frame 3 gives
    // a time of 0.5, and so 4 if the ease is linear.
    const double time = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, next->ease(time));
}

void Traits::applyTo(DisplayObject& object) const {
    if (crop) object.crop = crop;
    if (isButton) object.handCursor = object.hoverLook = true;
    if (ignoresMouse) object.mouseEnabled = false;
    if (auto* container = dynamic_cast<Container*>(&object); container && (isButton || ignoresMouse)) {
        container->mouseChildren = false;
    }
}

Pose Placement::poseAt(int frame) const {
    Pose now = pose;
    for (const KeyTrack& track : tracks) now.*track.property = track.valueAt(frame);
    for (const Sway& sway : sways) {
        // Sways add to the tracks' value, and several on one property add up. With a hold of 3,
        // frames 1 to 3 use step 0 and frames 4 to 6 use step 3.
        now.*sway.property +=
            sway.amount * std::sin(sway.radiansPerFrame * (frame - 1 - (frame - 1) % sway.hold) + sway.phase);
    }
    if (!insertion) return now;

    Pose inserted = compose(*insertion, now);
    // Position and size still follow the group, but the rotation and the signs of the scales are
    // the placement's own again.
    if (staysUpright) {
        inserted.rotation = now.rotation;
        inserted.scaleX = std::copysign(inserted.scaleX, now.scaleX);
        inserted.scaleY = std::copysign(inserted.scaleY, now.scaleY);
    }
    return inserted;
}

Rect Placement::contentBounds() const {
    if (const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&content)) return (*artwork)->bounds();
    if (const auto* text = std::get_if<TextDefinition>(&content)) return {0, 0, text->width, text->height};

    Rect bounds;
    for (const Placement& child : std::get<std::shared_ptr<const ClipDefinition>>(content)->placements) {
        if (!child.isShownOn(1)) continue;
        bounds = bounds.united(child.poseAt(1).transform().apply(child.contentBounds()));
    }
    return bounds;
}

std::optional<int> ClipDefinition::frameOfLabel(std::string_view label) const {
    // Searched from the back, so of two labels with the same name the one on the later frame wins.
    const auto found =
        std::find_if(labels.rbegin(), labels.rend(), [&](const Label& each) { return each.name == label; });
    return found == labels.rend() ? std::nullopt : std::optional(found->frame);
}

void ClipDefinition::findQuietFrames() {
    // Each frame counts the changes that may fall on it, as steps up and down along the frames.
    std::vector<int> steps(static_cast<std::size_t>(frames) + 2);
    std::vector<bool> comesOrGoes(steps.size() - 1, false);
    const bool hasNames = std::ranges::any_of(placements, [](const Placement& each) { return !each.name.empty(); });
    const auto mayChange = [&](int first, int last) {
        first = std::max(first, 2);
        last = std::min(last, frames);
        if (first > last) return;
        // A change over frames 3 to 5 adds one at 3 and takes it off at 6, so the running sum
        // below is above zero on just those frames. The list has two spare entries so that last +
        // 1 fits.
        ++steps[first];
        --steps[last + 1];
    };
    for (const Placement& placement : placements) {
        mayChange(placement.from, placement.from);
        if (placement.until < frames) mayChange(placement.until + 1, placement.until + 1);
        for (const int frame : {placement.from, placement.until + 1}) {
            if (frame <= frames) comesOrGoes[static_cast<std::size_t>(frame)] = true;
        }
        for (const KeyTrack& track : placement.tracks) {
            for (std::size_t index = 1; index < track.keys.size(); ++index) {
                const auto& [from, value, ignored] = track.keys[index - 1];
                const KeyTrack::Key& to = track.keys[index];
                if (to.value == value) continue;
                // A hold keeps the earlier value exactly, and any other curve may move it from its first frame on.
                mayChange(to.ease.curve == Ease::Curve::hold ? to.frame : from, to.frame);
            }
        }
        for (const Sway& sway : placement.sways) {
            if (sway.amount == 0) continue;
            for (int frame = 1 + sway.hold; frame <= frames; frame += sway.hold) mayChange(frame, frame);
        }
    }
    repeatedFrames_.assign(steps.size() - 1, false);
    namelessMoves_.assign(steps.size() - 1, false);
    int changes = 0;
    for (int frame = 2; frame <= frames; ++frame) {
        changes += steps[frame];
        repeatedFrames_[frame] = changes == 0;
        // The names count for the whole clip: one named placement, on whatever frame, rules this
        // mark out for all of them.
        namelessMoves_[frame] = !hasNames && !comesOrGoes[static_cast<std::size_t>(frame)];
    }
}

} // namespace rt
