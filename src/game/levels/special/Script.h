#pragma once

// Everything that a level script works with. For the scripts' own sources only.

#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_Star.h"
#include "game/general/QX_Mechanism/QX_Alien.h"
#include "game/general/QX_Mechanism/QX_ComponentDoor.h"
#include "game/general/QX_Mechanism/QX_Conveyor.h"
#include "game/general/QX_Mechanism/QX_Platform.h"
#include "game/general/QX_Mechanism/QX_TreadButton.h"
#include "game/general/Zorvo.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/LevelScripts.h"
#include "game/levels/special/parts/Barrier.h"
#include "game/levels/special/parts/Doors.h"
#include "game/levels/special/parts/HeroMoves.h"
#include "game/levels/special/parts/Props.h"
#include "game/levels/special/parts/ShuttleAlien.h"
#include "runtime/Engine.h"
#include "runtime/tween/Tweens.h"

namespace game {

using namespace rt::literals;

} // namespace game
