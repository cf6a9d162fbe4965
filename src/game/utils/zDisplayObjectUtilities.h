#pragma once

#include "runtime/display/Clip.h"

namespace game::zDisplayObjectUtilities {

/// Stops the object, if it is a clip, and the clips in it at every depth. A plain container below it shields its own.
void stopAnimation(rt::DisplayObject& object);

/// 1 is normal.
void setBrightnessMc(rt::DisplayObject& object, double value);

/// The frame of that label, counted from 1; -1 when there is no such label, and 0 when there is no clip.
int getFrameNumberByLabel(const rt::ClipPtr& clip, std::string_view label);

} // namespace game::zDisplayObjectUtilities
