#pragma once

#include "game/general/sounds/Sounds.h"
#include "game/levels/Device.h"
#include "runtime/display/Clip.h"

namespace game {

/// A lever that points at the pointer while it is held. Each move calls its function of the script with the degrees
/// that it turned, clockwise.
class RotationLever : public rt::Container, public LevelObject {
public:
    RotationLever(GameLevel& level, rt::ClipPtr clip, std::string functionName);

    void setSpecialFunc();

private:
    void updateGlow();
    void grab();
    void turn();
    void release();
    void letGo();
    double pointerAngle() const;
    void removeListeners() override;

    GameLevel& level_;
    std::string functionName_;
    ScriptFunction specFunction;
    bool isHeld_ = false;
    SoundChannelPtr turningSound_;
    rt::Scope holding_;
};

} // namespace game
