/*
 * Keeps the list of children and each child's raw pointer to its parent in step. Every insertion
 * goes through `addChildAt` and every removal through `detach`, which set both sides. Stage hooks
 * are called only after the tree has changed, and walk from the object down to its descendants.
 * Hit tests and bounds are worked out from the children on demand.
 */
#include "runtime/display/Container.h"

#include "runtime/Engine.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace rt {

Container::~Container() {
    // A child may be held elsewhere and live on, and its parent pointer would then dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw Error(fmt::format("nothing was given to add to '{}'", name));
    // The walk starts at this container, so it refuses both the container itself and anything that
    // holds it. Such a cycle would never be freed and would make walks up the parents endless.
    for (const DisplayObject* holder = this; holder; holder = holder->parent_) {
        if (holder == child.get()) throw Error(fmt::format("'{}' cannot hold itself", child->name));
    }
    const bool isNewHere = child->parent_ != this;
    if (isNewHere) {
        child->removeFromParent();
    } else {
        // Moving within the same parent calls no stage hooks, as the child never leaves the stage.
        detach(*child);
    }
    // The index counts without the child itself: moving A to 2 in A, B, C gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    if (isNewHere && isOnStage()) announce(child, &DisplayObject::onAddedToStage);
}

void Container::removeChild(const DisplayObject& child) {
    const DisplayObjectPtr removed = detach(child);
    engine().retire(removed);
    // Asks this container, because the child has already lost its parent.
    if (isOnStage()) announce(removed, &DisplayObject::onRemovedFromStage);
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    addChildAt(children_[childIndex(child)], index);
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &DisplayObjectPtr::get);
    if (found == children_.end()) throw Error(fmt::format("'{}' is not a child of '{}'", child.name, name));
    return static_cast<int>(found - children_.begin());
}

std::shared_ptr<Clip> Container::clip(std::string_view childName) const {
    if (auto found = findChild<Clip>(childName)) return found;
    throw Error(fmt::format("'{}' has no clip '{}'", name, childName));
}

std::shared_ptr<TextField> Container::textField(std::string_view childName) const {
    if (auto found = findChild<TextField>(childName)) return found;
    throw Error(fmt::format("'{}' has no text field '{}'", name, childName));
}

Rect Container::localBounds() const {
    Rect bounds;
    for (const auto& child : children()) bounds = bounds.united(child->boundsInParent());
    return crop ? bounds.intersected(crop->rect) : bounds;
}

bool Container::covers(Point local) const {
    if (crop && !crop->rect.contains(local)) return false;
    return std::ranges::any_of(children(), [&](const DisplayObjectPtr& child) {
        const Matrix placed = child->transform();
        // The point is taken into the child's coordinates: for a child moved to x 100, 130 becomes
        // 30. A child scaled to nothing is skipped, since its `inverted()` would be the identity
        // and test the wrong point.
        return child->visible && placed.isInvertible() && child->covers(placed.inverted().apply(local));
    });
}

DisplayObjectPtr Container::lookUp(std::string_view childName) const {
    // Otherwise an empty name would match the first nameless child.
    if (childName.empty()) return nullptr;
    const auto found = std::ranges::find(children(), childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

DisplayObjectPtr Container::detach(const DisplayObject& child) {
    const auto place = children_.begin() + childIndex(child);
    // Taken out before the erase, as the list may hold the last reference to `child`.
    DisplayObjectPtr detached = std::move(*place);
    children_.erase(place);
    detached->parent_ = nullptr;
    return detached;
}

void Container::announce(const DisplayObjectPtr& object, void (DisplayObject::*hook)()) {
    // What the hook itself adds is announced by that adding.
    const Container* container = object->asContainer();
    const auto children = container ? container->children_ : std::vector<DisplayObjectPtr>{};
    ((*object).*hook)();
    for (const auto& child : children) {
        // Passes over children that a hook has meanwhile moved elsewhere or removed.
        if (child->parent_ == container) announce(child, hook);
    }
}

} // namespace rt
