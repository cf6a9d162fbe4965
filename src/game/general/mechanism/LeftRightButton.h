#pragma once

#include "game/levels/Device.h"
#include "runtime/display/Clip.h"

namespace game {

/// A button that calls its function of the script with `dir` in every frame in which it is held.
class LeftRightButton : public Device {
public:
    LeftRightButton(GameLevel& level, const rt::ClipPtr& clip, double dir, std::string functionName);

    void setSpecialFunc();

private:
    void grab();
    void call();
    void removeListeners() override;

    double dir;
    std::string functionName_;
    ScriptFunction specFunction;
    rt::Scope holding_;
};

} // namespace game
