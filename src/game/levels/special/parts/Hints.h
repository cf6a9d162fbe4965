#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// The names of clips of the level. A missing clip throws.
using ClipNames = std::initializer_list<std::string_view>;

void makeTransparent(const BasicSpecialLevel& script, ClipNames names);
void localise(const BasicSpecialLevel& script, ClipNames names);

/// Puts a hint a little lower and lets it glide back up; or lets it sink by as much. Neither fades it.
void raiseHint(const rt::ClipPtr& hint);
void sinkHint(const rt::ClipPtr& hint);

/// Fades in "arrowHint_StarN" for each of "star1" to "star3" that is still to be collected.
void pointAtStarsLeft(const BasicSpecialLevel& script);

/// Publishes a trigger's function, which first writes its name to the trace log.
void publishTraced(BasicSpecialLevel& script, const std::string& name, BasicSpecialLevel::Action action);

} // namespace game
