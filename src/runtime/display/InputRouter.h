#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

class ContextMenuPopup;
class Stage;

/// Turns the player's raw input into events of the display tree. The window and replays both come through here,
/// between frames, with positions in stage pixels.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void mouseMove(Point position);
    /// The left button, at the pointer's position.
    void mouseDown(Modifiers modifiers = {});
    void mouseUp(Modifiers modifiers = {});
    /// The right button: opens the context menu of what is under the pointer.
    void contextClick();
    void mouseLeave();
    void keyDown(const KeyEvent& event);

    Point pointer() const { return pointer_; }
    bool isButtonDown() const { return buttonDown_; }
    /// The object that would take a click now; null while the pointer is outside the window.
    DisplayObjectPtr hovered() const { return hovered_.lock(); }
    bool showsHandCursor() const;

    /// Sends over and out for what has moved under the pointer. The engine calls it after every frame.
    void refreshHover();

private:
    friend class DisplayObject;

    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point grabOffset;
        Rect limits;
    };

    void followDrag();
    void bubble(Mouse kind, const DisplayObjectPtr& target, Modifiers modifiers = {});
    void deliver(Mouse kind, const std::vector<DisplayObjectPtr>& path, Modifiers modifiers);
    void closeContextMenu();
    void finishEvent();

    Stage& stage_;
    Point pointer_ = {320, 260};
    bool pointerInside_ = false;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> hovered_;
    std::vector<std::weak_ptr<DisplayObject>> hoveredPath_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<ContextMenuPopup> contextMenu_;
    Drag drag_;
};

} // namespace rt
