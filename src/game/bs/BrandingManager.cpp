/*
 * Passes the brand system's signals and adverts on to the game. The constructor subscribes to
 * COMPONENTS_READY, which the services emit during connect, so a manager created later would miss
 * it. setUpBrandSystem then fetches the component, wires the signals through and announces
 * readiness, and until then requestOnGameAd calls back at once.
 */
#include "game/bs/BrandingManager.h"

#include "game/api/VornGamesServices.h"
#include "runtime/core/Error.h"

#include <cstdlib>

namespace game {
namespace {

std::unique_ptr<BrandingManager> instance;

// strtod reads a leading number, so "12abc" counts as 12 and is accepted, while "abc" reads as 0
// and is not.
bool hasSiteId(const PageParameters& parameters) {
    const auto found = parameters.find("siteID");
    return found != parameters.end() && std::strtod(found->second.c_str(), nullptr) > 0;
}

} // namespace

// The constructor must be public for std::make_unique, so the private Token type is what keeps
// others from building a second manager.
BrandingManager::BrandingManager(const Token* token) {
    if (!token) throw rt::Error("Cannot instantiate this class directly. Use BrandingManager.getInstance() instead.");
    VornGamesServices::getInstance()
        .on(VornGamesServices::COMPONENTS_READY)
        .connect(scope_, this, &BrandingManager::setUpBrandSystem);
}

BrandingManager& BrandingManager::getInstance() {
    constexpr Token token;
    if (!instance) instance = std::make_unique<BrandingManager>(&token);
    return *instance;
}

void BrandingManager::release() {
    instance.reset();
}

void BrandingManager::setUpBrandSystem() {
    VornGamesServices& services = VornGamesServices::getInstance();
    brandSystem_ = services.connection.getComponentSystem(BrandingComponentTypes::BRAND_SYSTEM);
    // Without the component the manager stays not ready and componentsReady is not emitted.
    if (!brandSystem_) return;

    // This is a copy, so later changes to the services' parameters do not reach the brand system.
    brandSystem_->flashVars = services.flashVars;
    brandSystem_->brandingReady.connect(scope_, &brandingReady, &rt::Signal<>::emit);
    if (hasSiteId(services.flashVars)) brandSystem_->useGoogleAnalytics = false;
    services.connection.localeChanged.connect(scope_, &localeChanged, &rt::Signal<>::emit);
    // Set before the emit, so listeners of componentsReady already find isReady() true.
    isReady_ = true;
    componentsReady.emit();
}

void BrandingManager::requestOnGameAd(std::function<void()> callback) {
    VornGamesServices& services = VornGamesServices::getInstance();
    // Both tests are needed: the component is found on COMPONENTS_READY, which comes before the
    // services count as ready. connect stores the parent before it reports anything, so the
    // pointer is set by then.
    if (services.isReady() && brandSystem_) {
        brandSystem_->requestOnGameAd(*services.parent, std::move(callback));
    } else {
        callback();
    }
}

} // namespace game
