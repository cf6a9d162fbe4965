/*
 * Gives level scripts their means of finding things in the running level and of fading, restacking
 * and linking them. The lookups by name answer a miss with an empty result, while `clip`, `body`
 * and `star` build on them and throw instead. Lookups cope with a null `level`; the stacking
 * helpers use it directly and need one.
 */
#include "game/levels/BasicSpecialLevel.h"

#include "game/general/QX_Interfaces/QX_Star.h"
#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"
#include "runtime/tween/Tweens.h"

namespace game {
namespace {

// Walks the devices in the layout's order and returns the first that matches in both type and
// name, so a namesake of another type is passed over. An empty name finds nothing, or it would
// match a device that was never named.
template <class T>
T* findDevice(const GameLevel* level, std::string_view name) {
    if (!level || name.empty()) return nullptr;
    for (Device* device : level->addDeviceInArray) {
        if (auto* found = dynamic_cast<T*>(device); found && device->name == name) return found;
    }
    return nullptr;
}

} // namespace

rt::ClipPtr BasicSpecialLevel::getMcByName(std::string_view name) const {
    if (level) return level->findChild<rt::Clip>(name);
    rt::trace("getMcByName ERROR");
    return nullptr;
}

rt::TextFieldPtr BasicSpecialLevel::getTFByName(std::string_view name) const {
    return level ? level->findChild<rt::TextField>(name) : nullptr;
}

Body BasicSpecialLevel::getBodyByName(std::string_view name) const {
    return level ? level->getBodyByName(name) : Body();
}

Device* BasicSpecialLevel::getDeviceByName(std::string_view name) const {
    return findDevice<Device>(level, name);
}

QX_Star* BasicSpecialLevel::getStarByName(std::string_view name) const {
    return findDevice<QX_Star>(level, name);
}

// A star that does not exist counts as not collected, so a misspelt name gives false and no error.
// Use `star` where a miss must be noticed.
bool BasicSpecialLevel::iStarCollected(std::string_view name) const {
    const QX_Star* found = getStarByName(name);
    return found && found->isCollected;
}

// Callers end on this call without returning a value after it, so it has to throw on every path.
void BasicSpecialLevel::throwMissing(std::string_view kind, std::string_view name) {
    throw rt::Error(fmt::format("the level has no {} '{}'", kind, name));
}

rt::ClipPtr BasicSpecialLevel::clip(std::string_view name) const {
    if (auto found = getMcByName(name)) return found;
    throwMissing("clip", name);
}

Body BasicSpecialLevel::body(std::string_view name) const {
    if (auto found = getBodyByName(name)) return found;
    throwMissing("body", name);
}

QX_Star& BasicSpecialLevel::star(std::string_view name) const {
    if (auto* found = getStarByName(name)) return *found;
    throwMissing("star", name);
}

// Without `removed` the object stays in its parent, merely transparent, and `showMc` can bring it
// back. With it, the callback holds a plain reference, which is why it is tied to the object's own
// scope.
void BasicSpecialLevel::hideMc(const rt::DisplayObjectPtr& object, rt::Duration time, bool removed) {
    rt::Tween& fade = rt::tween(*object, {.alpha = 0}, {.time = time});
    if (removed) fade.then(object->scope(), [&faded = *object] { faded.removeFromParent(); });
}

void BasicSpecialLevel::showMc(const rt::DisplayObjectPtr& object, rt::Duration time, rt::Duration delay) {
    rt::tween(*object, {.alpha = 1}, {.time = time, .delay = delay});
}

void BasicSpecialLevel::toTheDeep(const rt::DisplayObjectPtr& object) {
    level->setChildIndex(*object, level->numChildren() - 1);
}

// Goes through the list in order, and each object takes the last child index from the one before:
// {a, b} leaves b last and a just before it.
void BasicSpecialLevel::toTheDeep(std::initializer_list<rt::DisplayObjectPtr> objects) {
    for (const auto& object : objects) toTheDeep(object);
}

void BasicSpecialLevel::toTheDeepUnder(const rt::DisplayObjectPtr& object, const rt::DisplayObjectPtr& other) {
    level->setChildIndex(*object, level->childIndex(*other) - 1);
}

rt::Point BasicSpecialLevel::mousePosition() {
    return rt::engine().input().pointer();
}

void BasicSpecialLevel::addObjectFollower(Movable leader, Movable follower, bool updateRot, std::string name,
                                          bool shouldUpdate) {
    followers_.add(std::move(leader), std::move(follower), updateRot, std::move(name), shouldUpdate);
}

// The name is the one given to `addObjectFollower`. An unknown one changes nothing and is only
// traced.
void BasicSpecialLevel::startUpdateObjectFollower(std::string_view name) {
    if (!followers_.setRunning(name, true)) rt::trace(">>> ERROR startUpdateObjectFollower. Объект не найден по имени");
}

void BasicSpecialLevel::stopUpdateObjectFollower(std::string_view name) {
    if (!followers_.setRunning(name, false)) rt::trace(">>> ERROR stopUpdateObjectFollower. Объект не найден по имени");
}

} // namespace game
