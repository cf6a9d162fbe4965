#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// One of the two animated logos with which the game starts. It ends once: by its skip button, or when its
/// animation is over. Its owner must let it go through `rt::Engine::retire` when it does so from `onEnd`.
class IntroClip {
public:
    struct Setup {
        std::string_view symbol;
        rt::Point position;
        /// The child whose last frame ends the intro; empty for the clip's own last frame.
        std::string_view animation{};
        std::function<void()> onClick;
        std::function<void()> onEnd;
    };

    IntroClip(rt::Container& parent, Setup setup);

    /// Stops the intro and takes it off the screen, without calling `onEnd`.
    void dismiss();

private:
    void end();

    rt::ClipPtr clip_;
    std::function<void()> onEnd_;
    rt::Scope listeners_;
};

} // namespace game
