#pragma once

#include "game/levels/LevelObject.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

class GameLevel;

/// A button that turns the hero round while he is in its zone. It draws nothing itself.
class TurnAround : public rt::Container, public LevelObject {
public:
    TurnAround(GameLevel& level, const rt::ClipPtr& picture, const rt::ClipPtr& button);

    void initBodys(Body sensor);

private:
    void press(const std::string& buttonName);

    GameLevel& level_;
    rt::ClipPtr anim_;
    Body sensor_;
};

} // namespace game
