#pragma once

#include "runtime/art/ClipDefinition.h"
#include "runtime/art/Element.h"

namespace rt {

/// Whether the element tells how its parent is placed, as a key does, and not what its parent holds.
bool describesPlacement(const Element& element);

/// Reads when and how a child stands on a timeline of `frames`: its span, pose, keys, sways and glows.
/// The placement's content must be set already.
void readMotion(Element& element, int frames, Placement& placement);

} // namespace rt
