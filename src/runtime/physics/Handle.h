#pragma once

#include "runtime/core/Error.h"

#include <concepts>
#include <memory>

namespace rt {

/// A reference to a body or a joint that is safe to keep. It reads false when it refers to nothing, and from the
/// moment when its object is destroyed. A destroyed object can still be reached, and ignores what it is told;
/// reaching through a handle that never had one throws Error.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {} // NOLINT: implicit, as with pointers

    explicit operator bool() const { return object_ && object_->exists(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) throw Error("there is no such body or joint");
        return *object_;
    }

    /// The same object as a `Derived`; nothing when it is none.
    template <class Derived>
    Handle<Derived> as() const {
        return Handle<Derived>(std::dynamic_pointer_cast<Derived>(object_));
    }

    bool operator==(const Handle&) const = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

} // namespace rt
