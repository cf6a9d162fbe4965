#pragma once

#include "runtime/core/Scope.h"

#include <functional>
#include <string>

namespace game {

/// Something that works for as long as its level runs. Make it with `GameLevel::make`, and give its handlers to
/// `listeners`: they all end when the level stops.
class LevelObject {
public:
    virtual ~LevelObject() = default;
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

protected:
    LevelObject();

    /// Called once when the level stops, after `listeners` has ended.
    virtual void removeListeners() {}
    void everyFrame(std::function<void()> work);
    /// Tells the trace log that this kind of object has stopped.
    static void traceStopped(std::string_view kind);

    rt::Scope listeners;
};

} // namespace game
