/*
 * Registers the unchanged base behaviour under the class's own name.
 */
#include "game/levels/special/EmptySpecialLevel.h"

#include "game/levels/LevelScripts.h"

namespace game {
namespace {

const RegisterScript<EmptySpecialLevel> registered(EmptySpecialLevel::className);

} // namespace
} // namespace game
