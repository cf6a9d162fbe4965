#pragma once

#include "game/levels/LevelObject.h"

namespace game {

class GameLevel;

/// A function of the level's script. Those without an argument ignore it.
using ScriptFunction = std::function<void(double)>;

/// A level object that the layout places and that is found by its name.
class Device : public LevelObject {
public:
    std::string name;

    /// Ties the device to its bodies and to the script, once all of them exist.
    virtual void finishLoading() {}
    /// What a button that names this device does to it.
    virtual void specialFunction() {}

protected:
    explicit Device(GameLevel& level) : level(level) {}

    GameLevel& level;
};

} // namespace game
