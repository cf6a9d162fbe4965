#pragma once

#include <memory>

namespace rt {

/// The owner of subscriptions, tick handlers, frame scripts and tweens: they all end when it is destroyed or
/// `end`ed. Give a class one as a member, and anything that captures `this` cannot outlive the object.
class Scope {
public:
    /// A look at a scope that does not keep it going.
    class Watch {
    public:
        Watch() = default;
        Watch(const Scope& scope) : token_(scope.token_) {} // NOLINT: implicit, so that callers pass the scope itself

        bool isAlive() const { return !token_.expired(); }
        bool watches(const Scope& scope) const {
            return !token_.owner_before(scope.token_) && !scope.token_.owner_before(token_);
        }

    private:
        std::weak_ptr<void> token_;
    };

    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Ends everything owned so far. The scope can be used again.
    void end() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

} // namespace rt
