#pragma once

#include "game/levels/LevelObject.h"
#include "runtime/display/Clip.h"

namespace game {

class GameLevel;

/// A cushion that calls the script's function NAMEPressed when it is clicked at rest. It draws nothing itself.
class AirCushion : public rt::Container, public LevelObject {
public:
    AirCushion(GameLevel& level, rt::ClipPtr clip);

private:
    void press();

    GameLevel& level_;
    rt::ClipPtr clip_;
};

} // namespace game
