#include "game/bs/BrandingManager.h"

#include "game/api/VornGamesServices.h"

#include <cstdlib>

namespace game {
namespace {

std::unique_ptr<BrandingManager> instance;

bool hasSiteId(const PageParameters& parameters) {
    const auto found = parameters.find("siteID");
    return found != parameters.end() && std::strtod(found->second.c_str(), nullptr) > 0;
}

} // namespace

BrandingManager::BrandingManager() {
    VornGamesServices::getInstance()
        .on(VornGamesServices::COMPONENTS_READY)
        .connect(scope_, this, &BrandingManager::setUpBrandSystem);
}

BrandingManager& BrandingManager::getInstance() {
    if (!instance) instance.reset(new BrandingManager);
    return *instance;
}

void BrandingManager::release() {
    instance.reset();
}

void BrandingManager::setUpBrandSystem() {
    VornGamesServices& services = VornGamesServices::getInstance();
    brandSystem_ = services.connection.getComponentSystem(BrandingComponentTypes::BRAND_SYSTEM);
    if (!brandSystem_) return;

    brandSystem_->flashVars = services.flashVars;
    brandSystem_->brandingReady.connect(scope_, &brandingReady, &rt::Signal<>::emit);
    if (hasSiteId(services.flashVars)) brandSystem_->useGoogleAnalytics = false;
    services.connection.localeChanged.connect(scope_, &localeChanged, &rt::Signal<>::emit);
    isReady_ = true;
    componentsReady.emit();
}

void BrandingManager::requestOnGameAd(std::function<void()> callback) {
    VornGamesServices& services = VornGamesServices::getInstance();
    if (services.isReady() && brandSystem_) {
        brandSystem_->requestOnGameAd(*services.parent, std::move(callback));
    } else {
        callback();
    }
}

} // namespace game
