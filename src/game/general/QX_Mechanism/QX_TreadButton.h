#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

/// A button in the floor that any dynamic body presses. Each change switches its lamps, toggles its doors and calls
/// its function of the script. A one-shot button stays pressed.
class QX_TreadButton : public Device {
public:
    /// The labels of the button's and its lamps' two poses.
    static constexpr std::string_view BUT_PRESS = "butPress";
    static constexpr std::string_view BUT_RELEASE = "butRelease";
    static constexpr double SOUND_VOLUME = 1;

    struct Setup {
        rt::ClipPtr mc;
        std::string butBody;
        bool startsPressed;
        bool onlyOneSwitch;
        std::vector<std::string> arrTurningOnLight;
        std::vector<std::string> arrOpenDoor;
        std::string functionName;
    };

    QX_TreadButton(GameLevel& level, Setup setup);

    bool isPressed = false;

    void finishLoading() override;

private:
    bool getDetectorFunc() const { return static_cast<bool>(detector); }
    void setDetectorFunc();
    void setUpdateListenerFunc();
    void setSpecialFunc();
    void update();
    void removeListeners() override;

    Setup setup_;
    Body detector;
    std::string_view state;
    ScriptFunction specFunction;
};

} // namespace game
