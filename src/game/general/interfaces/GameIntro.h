#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The story, told in pictures before the main menu. It tells the menu when it is over, and can then be shown again.
class GameIntro : public rt::Container {
public:
    /// How long the music takes to fade, before the story and when it is skipped.
    static constexpr double musicFadeSeconds = 0.8;

    GameIntro();

    void show();

private:
    void skip();
    /// Plays the closing part.
    void preIntroEnd();
    void introEnd();

    rt::ClipPtr introMc_;
    rt::ClipPtr booksMc_;
    /// Owns the skip button's handler and the watch for the last picture.
    rt::Scope telling_;
    /// Owns the frame scripts of `introMc_`.
    rt::Scope showing_;
};

} // namespace game
