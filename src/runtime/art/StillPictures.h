#pragma once

#include "runtime/art/ClipDefinition.h"

namespace rt {

/// Replaces each large, nameless picture that never moves, and those like it that lie straight over it, by a collage.
void mergeStillPictures(std::vector<Placement>& placements);

} // namespace rt
