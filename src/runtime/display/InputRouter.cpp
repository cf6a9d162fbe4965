/*
 * Raw input updates the pointer and button state, finds the topmost target by walking the tree
 * from the stage, and sends events along the path from that target to the root. Paths hold strong
 * pointers during delivery, so handlers may take objects off the stage, while the router's lasting
 * references are weak. Input that gets handled ends in finishEvent, which works out the hover
 * again.
 */
#include "runtime/display/InputRouter.h"

#include "runtime/Engine.h"
#include "runtime/display/ContextMenuPopup.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

/// What lies under the pointer in one branch of the tree: art may be hit before any target claims it.
struct Hit {
    // Set without a target when art was hit that is no target itself; a holder may then claim the
    // hit.
    bool isHit = false;
    DisplayObject* target = nullptr;
};

Hit claim(DisplayObject& object) {
    return {true, object.isMouseTarget() ? &object : nullptr};
}

Hit pick(DisplayObject& object, Point inParent) {
    const Container* container = object.asContainer();
    const bool asksChildren = container && container->mouseChildren;
    if (!object.visible || (!object.mouseEnabled && !asksChildren)) return {};
    const Matrix placed = object.transform();
    // An object scaled to 0 has no inverse transform and cannot be hit.
    if (!placed.isInvertible()) return {};
    const Point local = placed.inverted().apply(inParent);
    if (object.crop && !object.crop->rect.contains(local)) return {};
    if (!asksChildren) return object.covers(local) ? claim(object) : Hit{};

    // Later children are drawn on top, so they are asked first.
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
        const Hit hit = pick(**child, local);
        if (hit.target) return hit;
        // Untargeted art counts as part of this object. If the object lets the pointer through,
        // the search goes on with the children below.
        if (hit.isHit && object.mouseEnabled) return claim(object);
    }
    return {};
}

/// The object and everything that holds it, innermost first.
std::vector<DisplayObjectPtr> pathFrom(DisplayObject* object) {
    std::vector<DisplayObjectPtr> path;
    for (; object; object = object->parent()) path.push_back(object->shared_from_this());
    return path;
}

bool holds(const std::vector<DisplayObjectPtr>& path, const DisplayObjectPtr& object) {
    return std::ranges::find(path, object) != path.end();
}

} // namespace

void InputRouter::mouseMove(Point position) {
    pointer_ = position;
    pointerInside_ = true;
    // The dragged object moves first, so that the hover is judged by its new place.
    followDrag();
    refreshHover();
    bubble(Mouse::move, hovered());
    finishEvent();
}

void InputRouter::mouseDown(Modifiers modifiers) {
    pointerInside_ = true;
    refreshHover();
    if (const auto menu = contextMenu_.lock(); menu && !menu->hitTestBounds(pointer_)) {
        // This press only dismisses the menu. As buttonDown_ is not set here, the release that
        // follows sends neither up nor click.
        closeContextMenu();
    } else {
        buttonDown_ = true;
        pressed_ = hovered_;
        bubble(Mouse::down, hovered(), modifiers);
    }
    finishEvent();
}

void InputRouter::mouseUp(Modifiers modifiers) {
    if (!std::exchange(buttonDown_, false)) return;
    refreshHover();
    // A release outside the window has no hovered object and goes to the stage.
    const auto target = hovered() ? hovered() : stage_.shared_from_this();
    // A click needs press and release on the same object. If the pressed one is gone, its lock
    // gives null, which never equals the target.
    const bool isClick = target == std::exchange(pressed_, {}).lock();
    bubble(Mouse::up, target, modifiers);
    if (isClick) bubble(Mouse::click, target, modifiers);
    finishEvent();
}

void InputRouter::contextClick() {
    // Closed before the hover is refreshed, so that the old popup does not hide what lies beneath
    // it.
    closeContextMenu();
    refreshHover();
    // Where nothing that is hit has a menu, that of what fills the stage is meant.
    auto candidates = pathFrom(hovered().get());
    candidates.insert(candidates.end(), stage_.children().begin(), stage_.children().end());
    const auto owner =
        std::ranges::find_if(candidates, [](const auto& object) { return !object->contextMenu.empty(); });
    if (owner != candidates.end()) {
        const auto menu = std::make_shared<ContextMenuPopup>((*owner)->contextMenu, pointer_);
        stage_.addChild(menu);
        // The stage owns the popup; this weak reference expires once it is removed and released.
        contextMenu_ = menu;
    }
    finishEvent();
}

void InputRouter::mouseLeave() {
    // With the pointer outside, the refresh in finishEvent finds no target and sends out and leave
    // to the old path. The button state is kept, so a later release still counts.
    pointerInside_ = false;
    stage_.mouseLeave.emit();
    finishEvent();
}

void InputRouter::keyDown(const KeyEvent& event) {
    closeContextMenu();
    stage_.keyDown.emit(event);
    finishEvent();
}

bool InputRouter::showsHandCursor() const {
    return std::ranges::any_of(pathFrom(hovered().get()), &DisplayObject::handCursor);
}

void InputRouter::refreshHover() {
    // What waits beside the stage cannot be seen, and must not be reached through the window's bars.
    const bool isOverStage = pointerInside_ && Stage::area.contains(pointer_);
    DisplayObject* target = isOverStage ? pick(stage_, pointer_).target : nullptr;
    if (pointerInside_ && !target) target = &stage_;
    const DisplayObjectPtr previous = hovered();
    // With no target now and the previous one destroyed, both sides are null; a path that is not
    // empty still has holders waiting for their leave.
    if (target == previous.get() && (target || hoveredPath_.empty())) return;

    // The old path is remembered, not walked: what was hovered may have been taken off the stage since.
    std::vector<DisplayObjectPtr> oldPath;
    for (const auto& entry : hoveredPath_) {
        if (auto object = entry.lock()) oldPath.push_back(std::move(object));
    }
    const auto newPath = pathFrom(target);
    // Stored before any handler runs, so that hovered() already gives the new object.
    hovered_ = target ? newPath.front() : nullptr;
    hoveredPath_.assign(newPath.begin(), newPath.end());

    deliver(Mouse::out, oldPath, {});
    for (const auto& object : oldPath) {
        // Moving from one child of a panel to another sends leave and enter to the children alone.
        // The panel is on both paths and gets neither, though out and over still bubble through
        // it.
        if (!holds(newPath, object)) deliver(Mouse::leave, {object}, {});
    }
    for (const auto& object : newPath) {
        if (!holds(oldPath, object)) deliver(Mouse::enter, {object}, {});
    }
    deliver(Mouse::over, newPath, {});
}

void InputRouter::followDrag() {
    const auto object = drag_.object.lock();
    if (!object) return;
    // Limits and offset are in the parent's coordinates, so the pointer must be too.
    const Point pointer = object->parent() ? object->parent()->mousePosition() : pointer_;
    object->setPosition(drag_.limits.clamp(pointer + drag_.grabOffset));
}

void InputRouter::bubble(Mouse kind, const DisplayObjectPtr& target, Modifiers modifiers) {
    deliver(kind, pathFrom(target.get()), modifiers);
}

void InputRouter::deliver(Mouse kind, const std::vector<DisplayObjectPtr>& path, Modifiers modifiers) {
    if (path.empty()) return;
    MouseEvent event{
        .target = path.front().get(), .stagePosition = pointer_, .buttonDown = buttonDown_, .modifiers = modifiers};
    for (const auto& object : path) {
        // Looked up with find because on() would insert an empty signal, and isMouseTarget would
        // then take the object for a target.
        const auto signal = object->mouseSignals_.find(kind);
        if (signal == object->mouseSignals_.end()) continue;
        event.currentTarget = object.get();
        signal->second.emit(event);
        // Stops between objects: the remaining handlers of the current signal are not cut short
        // here.
        if (event.propagationStopped) return;
    }
}

void InputRouter::closeContextMenu() {
    if (const auto menu = std::exchange(contextMenu_, {}).lock()) menu->removeFromParent();
}

void InputRouter::finishEvent() {
    // Handlers may have moved, hidden or removed what was under the pointer.
    refreshHover();
    engine().releaseRetired();
}

} // namespace rt
