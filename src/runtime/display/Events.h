#pragma once

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;

/// The kinds of mouse event. They go to the topmost thing under the pointer and bubble up to the stage, but for
/// `enter` and `leave`, which an object gets when the pointer comes over or leaves it with all its children.
enum class Mouse { down, up, click, move, over, out, enter, leave };

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

struct MouseEvent {
    /// The object under the pointer, and the one whose handler is being called.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    Point stagePosition{};
    bool buttonDown = false;
    Modifiers modifiers{};
    /// A handler sets this to keep the event from bubbling further.
    bool propagationStopped = false;
};

/// Key codes. A letter's or a digit's code is that of its capital character, such as 'R' or '1'.
namespace keys {
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int pageUp = 33;
constexpr int pageDown = 34;
} // namespace keys

struct KeyEvent {
    int keyCode = 0;
    /// The character that the key types, whatever Ctrl and Alt say (Ctrl+Shift+Z gives 'Z'), or 0. Enter, Escape
    /// and Backspace give their key codes.
    char32_t charCode = 0;
    Modifiers modifiers{};
};

} // namespace rt
