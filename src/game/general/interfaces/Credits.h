#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The list of who made the game, which slides in over the main menu. It takes the mouse only while it is fully open.
class Credits : public rt::Container {
public:
    Credits();

    void show();
    void hide();

private:
    void attachButtons();
    void watchOpening();

    rt::ClipPtr creditsMc_;
    /// Owns the buttons' handlers, from `show` to `hide`.
    rt::Scope buttons_;
    rt::Scope opening_;
};

} // namespace game
