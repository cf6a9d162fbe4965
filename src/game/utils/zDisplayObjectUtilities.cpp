/*
 * Small helpers that act directly on the display object or clip they are given.
 */
#include "game/utils/zDisplayObjectUtilities.h"

namespace game::zDisplayObjectUtilities {

void stopAnimation(rt::DisplayObject& object) {
    if (auto* clip = dynamic_cast<rt::Clip*>(&object)) clip->stop();
    // The object passed in may be a plain container: it has no timeline to stop, but the clips
    // directly in it are stopped all the same.
    const rt::Container* container = object.asContainer();
    if (!container) return;
    for (const auto& child : container->children()) {
        if (dynamic_cast<rt::Clip*>(child.get())) stopAnimation(*child);
    }
}

void setBrightnessMc(rt::DisplayObject& object, double value) {
    object.colorMultiplier = {value, value, value};
}

int getFrameNumberByLabel(const rt::ClipPtr& clip, std::string_view label) {
    return clip ? clip->frameOfLabel(label).value_or(-1) : 0;
}

} // namespace game::zDisplayObjectUtilities
