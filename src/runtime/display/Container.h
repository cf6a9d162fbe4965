#pragma once

#include "runtime/display/DisplayObject.h"

#include <string_view>

namespace rt {

class Clip;
class TextField;

/// A display object that holds others, the first at the bottom. Walk a copy of `children()` when the walk may change
/// them.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// False makes the container take the pointer in place of its children.
    bool mouseChildren = true;
    /// Sets `mouseEnabled` and `mouseChildren` together.
    void setMouseInput(bool enabled) { mouseEnabled = mouseChildren = enabled; }

    const std::vector<DisplayObjectPtr>& children() const {
        if (isBehind_) catchUp();
        return children_;
    }
    int numChildren() const { return static_cast<int>(children_.size()); }

    /// Adding takes the child from its old parent; adding a child again moves it. An index is cut to the range.
    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);
    /// These three throw Error when `child` is not a child. A removed child lives until the frame or event is over.
    void removeChild(const DisplayObject& child);
    void setChildIndex(const DisplayObject& child, int index);
    int childIndex(const DisplayObject& child) const;

    /// The lowest child of that name; null when there is none, or it is no `T`.
    template <class T = DisplayObject>
    std::shared_ptr<T> findChild(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(lookUp(childName));
    }
    /// The child of that name. These throw Error when there is none of the kind.
    std::shared_ptr<Clip> clip(std::string_view childName) const;
    std::shared_ptr<TextField> textField(std::string_view childName) const;

    Rect localBounds() const override;
    bool covers(Point local) const override;
    const Container* asContainer() const override { return this; }
    bool isMouseTarget() const override { return !name.empty() || DisplayObject::isMouseTarget(); }

protected:
    virtual DisplayObjectPtr lookUp(std::string_view childName) const;
    /// Brings the children's poses up to date, for a container that lets them lag behind while nobody looks: it sets
    /// `isBehind_` then.
    virtual void catchUp() const {}

    mutable bool isBehind_ = false;

private:
    DisplayObjectPtr detach(const DisplayObject& child);
    static void announce(const DisplayObjectPtr& object, void (DisplayObject::*hook)());

    std::vector<DisplayObjectPtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

} // namespace rt
