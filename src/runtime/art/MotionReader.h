#pragma once

#include "runtime/art/ClipDefinition.h"
#include "runtime/art/Element.h"

namespace rt {

/// The longest timeline: at 40 frames a second, some 40 minutes.
constexpr int mostFrames = 100000;

/// `number` as a frame of a timeline that runs from 1 to `last`. Throws Error when there is no such frame.
int frameOn(double number, int last);

/// Whether the element tells how its parent is placed, as a key does, and not what its parent holds.
bool describesPlacement(const Element& element);

/// Reads when and how a child stands on a timeline of `frames`: its span, pose, keys, sways and glows.
/// The placement's content must be set already.
void readMotion(Element& element, int frames, Placement& placement);

} // namespace rt
