#pragma once

#include "runtime/core/Signal.h"

#include <functional>

namespace game {

class BrandSystem;

/// The names by which the sponsor's services know their components.
struct BrandingComponentTypes {
    static constexpr std::string_view BRAND_SYSTEM = "BrandSystem";
};

/// The game's one bridge to the sponsor's brand system. It must exist before the services are connected.
class BrandingManager {
    struct Token {};

public:
    /// Throws rt::Error without the token, which only `getInstance` has.
    explicit BrandingManager(const Token* token = nullptr);

    static BrandingManager& getInstance();
    static void release();

    rt::Signal<> componentsReady;
    rt::Signal<> brandingReady;
    rt::Signal<> localeChanged;

    bool isReady() const { return isReady_; }

    /// Calls `callback` exactly once: after the advert, or before returning when there can be none. The callback may
    /// come after its caller has gone, so it must not hold a bare `this`.
    void requestOnGameAd(std::function<void()> callback);

private:
    void setUpBrandSystem();

    BrandSystem* brandSystem_ = nullptr;
    bool isReady_ = false;
    rt::Scope scope_;
};

} // namespace game
