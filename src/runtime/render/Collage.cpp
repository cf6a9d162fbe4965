/*
 * Paints and hit-tests a fixed group of placed artworks as one, passing each call on to the
 * members in their own coordinates.
 */
#include "runtime/render/Collage.h"

#include "runtime/render/Cairo.h"

#include <algorithm>

namespace rt {

Collage::Collage(std::vector<Member> members) : members_(std::move(members)) {
    for (const Member& member : members_) bounds_ = bounds_.united(member.bounds());
}

bool Collage::covers(Point point) const {
    return std::ranges::any_of(members_, [&](const Member& member) {
        return member.artwork->covers(member.transform.inverted().apply(point));
    });
}

void Collage::paint(cairo_t* context, Color ink) const {
    for (const Member& member : members_) {
        const SavedState saved(context);
        transform(context, member.transform);
        addRectangle(context, member.artwork->bounds());
        cairo_clip(context);
        // A see-through member is painted whole into a group and faded once, or its overlapping
        // parts would show through one another. The clip above bounds that group.
        if (member.alpha < 1) cairo_push_group(context);
        member.artwork->paint(context, member.ink.value_or(ink));
        if (member.alpha >= 1) continue;
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, member.alpha);
    }
}

bool Collage::usesInk() const {
    // A member with its own ink ignores the one handed in.
    return std::ranges::any_of(members_, [](const Member& member) { return !member.ink && member.artwork->usesInk(); });
}

} // namespace rt
