/*
 * Code changes an object's pose through the setters, the timeline through animateTo, and two marks
 * decide which of them wins. Position, rotation and scale share one mark, alpha has its own, and
 * in this code neither is cleared again. Questions about the stage walk up the chain of parents,
 * while dragging is stored in the engine's input router.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Artwork.h"

#include <cmath>

namespace rt {
namespace {

// Values already in range pass unchanged, so 180 stays 180; 270 becomes -90.
double withinHalfTurn(double degrees) {
    return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360);
}

} // namespace

void DisplayObject::setPosition(Point position) {
    pose_.x = position.x;
    pose_.y = position.y;
    movedByCode_ = true;
}

void DisplayObject::setRotation(double degrees) {
    pose_.rotation = withinHalfTurn(degrees);
    movedByCode_ = true;
}

void DisplayObject::setScaleX(double scale) {
    pose_.scaleX = scale;
    movedByCode_ = true;
}

void DisplayObject::setScaleY(double scale) {
    pose_.scaleY = scale;
    movedByCode_ = true;
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setAlpha(double alpha) {
    pose_.alpha = alpha;
    fadedByCode_ = true;
}

void DisplayObject::animateTo(const Pose& pose) {
    // Picked before the whole pose is overwritten below, which would otherwise lose an alpha set
    // by code.
    const double alpha = fadedByCode_ ? pose_.alpha : pose.alpha;
    if (!movedByCode_) pose_ = pose;
    pose_.rotation = withinHalfTurn(pose_.rotation);
    pose_.alpha = alpha;
    pose_.brightness = pose.brightness;
}

Rect DisplayObject::localBounds() const {
    const auto art = artwork();
    return art ? art->bounds() : Rect{};
}

bool DisplayObject::covers(Point local) const {
    const auto art = artwork();
    return art && art->covers(local);
}

Matrix DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Point DisplayObject::mousePosition() const {
    return stageToLocal(engine().input().pointer());
}

bool DisplayObject::isOnStage() const {
    return parent_ ? parent_->isOnStage() : this == &engine().stage();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::startDrag(const Rect& limits) {
    InputRouter& input = engine().input();
    const Point pointer = parent_ ? parent_->mousePosition() : input.pointer();
    // The offset is in the parent's coordinates: an object at x 100 grabbed at 90 keeps 10, so a
    // pointer at 200 puts it at 210 before clamping.
    input.drag_ = {weak_from_this(), position() - pointer, limits};
    setPosition(limits.clamp(position()));
}

void DisplayObject::stopDrag() {
    InputRouter& input = engine().input();
    // The router holds one drag at a time, and another object's drag must go on.
    if (input.drag_.object.lock().get() == this) input.drag_ = {};
}

} // namespace rt
