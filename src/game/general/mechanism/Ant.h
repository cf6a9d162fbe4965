#pragma once

#include "game/levels/LevelObject.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

class GameLevel;

/// A light creature that rolls to the right for ever. A script makes it: `level->make<Ant>(*level, clip("antMc"))`.
class Ant : public LevelObject {
public:
    static constexpr double ANG_VEL = 2;

    Ant(GameLevel& level, const rt::ClipPtr& clip);

    const Body body;

private:
    void removeListeners() override { traceStopped("Ant"); }
};

} // namespace game
