#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// One level on the map: locked, or open with its stars, as the saved record says. A click starts an open level.
class LevelButton : public rt::Container {
public:
    /// Makes the button for a placed clip. It takes the clip's place in its parent, which owns it from then on.
    static void wrap(const rt::ClipPtr& clip, int number);

    LevelButton(rt::ClipPtr clip, int number);

private:
    void writeNumber();
    void readRecord();
    void showOpen(std::string_view label);

    rt::ClipPtr clip_;
    int number_;
    bool isBlocked = true;
    int stars_ = 0;
};

} // namespace game
