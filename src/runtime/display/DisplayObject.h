#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Events.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Pose.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Artwork;
class Container;

/// A rectangle to which an object is cut, in its own coordinates.
struct Crop {
    Rect rect{};
    double cornerRadius = 0;
};

struct ContextMenuItem {
    std::string caption;
    std::function<void()> onSelect;
};

/// Anything that can stand in the display tree. Always made with `std::make_shared`.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    bool visible = true;
    /// False lets the pointer pass through this object, though not through children that take it themselves.
    bool mouseEnabled = true;
    bool handCursor = false;
    /// The object swells and brightens under the pointer. Only its look changes, never its bounds.
    bool hoverLook = false;
    std::vector<Filter> filters;
    ColorMultiplier colorMultiplier;
    /// What `currentColor` means in the pictures of this object and its children.
    std::optional<Color> ink;
    std::optional<Crop> crop;
    /// What a right click on this object or its children offers.
    std::vector<ContextMenuItem> contextMenu;

    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return {pose_.x, pose_.y}; }
    /// Degrees clockwise, from -180 to 180.
    double rotation() const { return pose_.rotation; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double alpha() const { return pose_.alpha; }
    const Pose& pose() const { return pose_; }

    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void setRotation(double degrees);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setAlpha(double alpha);
    /// The timeline's way to move an object: it leaves alone what the setters above have touched.
    void animateTo(const Pose& pose);

    /// The declared bounds in the object's own coordinates.
    virtual Rect localBounds() const;
    Rect boundsInParent() const { return transform().apply(localBounds()); }
    Rect boundsOnStage() const { return stageTransform().apply(localBounds()); }
    /// The size in the parent's coordinates.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }

    Matrix transform() const { return pose_.transform(); }
    Matrix stageTransform() const;
    Point localToStage(Point local) const { return stageTransform().apply(local); }
    Point stageToLocal(Point onStage) const { return stageTransform().inverted().apply(onStage); }
    /// The pointer in the object's own coordinates.
    Point mousePosition() const;

    bool hitTestBounds(Point onStage) const { return boundsOnStage().contains(onStage); }
    bool hitTestShape(Point onStage) const { return covers(stageToLocal(onStage)); }
    /// Whether the object's shape lies on that point of its own coordinates.
    virtual bool covers(Point local) const;
    /// What the object itself draws, if anything.
    virtual std::shared_ptr<const Artwork> artwork() const { return nullptr; }

    Container* parent() const { return parent_; }
    bool isOnStage() const;
    void removeFromParent();
    virtual const Container* asContainer() const { return nullptr; }

    /// The mouse events of that kind that hit this object or bubble through it.
    Signal<MouseEvent&>& on(Mouse kind) { return mouseSignals_[kind]; }
    /// Whether the object is a target of mouse events. Nameless art that nobody listens to is part of its parent.
    virtual bool isMouseTarget() const { return handCursor || !mouseSignals_.empty(); }

    /// Makes the object follow the pointer from where it was grabbed, its position kept within `limits`.
    void startDrag(const Rect& limits);
    void stopDrag();

    /// Owns what must end with this object.
    const Scope& scope() const { return scope_; }

protected:
    /// Called when the object, or something that holds it, has been put on the stage or taken off it.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    friend class Container;
    friend class InputRouter;

    Pose pose_;
    bool movedByCode_ = false;
    bool fadedByCode_ = false;
    Container* parent_ = nullptr;
    std::map<Mouse, Signal<MouseEvent&>> mouseSignals_;
    Scope scope_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace rt
