#pragma once

#include "runtime/core/Scope.h"
#include "runtime/core/Trace.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

/// A list of handlers, called in the order in which they were connected. A handler may leave out the arguments.
///
/// Handlers may do anything while they are called, even destroy the signal: one that is connected meanwhile is
/// first called by the next `emit`, and one that is disconnected is not called again. A handler's failure is
/// reported and the others still run.
template <class... Args>
class Signal {
public:
    /// Calls `handler` for as long as `owner` lasts.
    template <class Handler>
    void connect(const Scope& owner, Handler handler) {
        dropEnded();
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
        } else {
            connect(owner, [handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    /// Calls a method for as long as `owner` lasts. Connecting the same one again changes nothing.
    template <class Object, class Method>
    void connect(const Scope& owner, Object* object, Method method) {
        const BoundMethod<Object, Method> bound{object, method};
        const bool isConnected = std::ranges::any_of(slots_, [&](const auto& slot) {
            const auto* other = slot->handler.template target<BoundMethod<Object, Method>>();
            return slot->owner.watches(owner) && other && *other == bound;
        });
        if (!isConnected) connect(owner, bound);
    }

    /// Removes every handler that `owner` has on this signal.
    void disconnect(const Scope& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner.watches(owner)) slot->owner = {};
        }
    }

    bool hasHandlers() const {
        return std::ranges::any_of(slots_, [](const auto& slot) { return slot->owner.isAlive(); });
    }

    void emit(Args... args) {
        dropEnded();
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->owner.isAlive()) guarded("", [&] { slot->handler(args...); });
        }
    }

private:
    struct Slot {
        Scope::Watch owner;
        std::function<void(Args...)> handler;
    };

    template <class Object, class Method>
    struct BoundMethod {
        Object* object;
        Method method;

        void operator()([[maybe_unused]] Args... args) const {
            if constexpr (std::is_invocable_v<Method, Object*, Args...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        }
        bool operator==(const BoundMethod&) const = default;
    };

    void dropEnded() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.isAlive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace rt
