/*
 * Answers in the sponsor's place, steered by the script of a single shared instance. connect
 * stores the container and then emits the scripted events before it returns, so listeners have to
 * be attached beforehand. Scores and awards share one helper that either throws or writes a trace
 * line.
 */
#include "game/api/VornGamesServices.h"

#include "runtime/core/Error.h"
#include "runtime/tween/Tweens.h"

namespace game {
namespace {

std::unique_ptr<VornGamesServices> instance;

void submit(const std::string& line) {
    if (VornGamesServices::getInstance().script.submissionsFail) throw rt::Error("the sponsor refused a submission");
    rt::trace(line);
}

} // namespace

void BrandSystem::requestOnGameAd(rt::Container&, std::function<void()> callback) {
    rt::trace("BrandSystem.requestOnGameAd");
    // With no length set, the callback runs before this function returns, so callers must be ready
    // for both orders.
    if (const auto& length = VornGamesServices::getInstance().script.advert) {
        rt::delay(scope_, *length, std::move(callback)).lasting();
    } else {
        callback();
    }
}

// The component is a member of the connection, so the pointer is good only until
// VornGamesServices::release().
BrandSystem* VornGamesServices::Connection::getComponentSystem(std::string_view type) {
    return type == "BrandSystem" && getInstance().script.hasBrandSystem ? &brandSystem_ : nullptr;
}

VornGamesServices& VornGamesServices::getInstance() {
    // The constructor is private, which rules out std::make_unique here.
    if (!instance) instance.reset(new VornGamesServices);
    return *instance;
}

void VornGamesServices::release() {
    instance.reset();
}

rt::Signal<>& VornGamesServices::on(Event event) {
    // A locale change has its signal on the connection, where other code listens directly. The
    // others are created in the map on first use, and their references stay valid as more are
    // added.
    return event == LOCALE_CHANGED ? connection.localeChanged : signals_[event];
}

void VornGamesServices::connect(rt::Container& container, std::string_view /*gameKey*/) {
    parent = &container;
    // Components are announced before the services, and isReady() is still unchanged at that
    // point. A scripted SERVICE_ERROR skips this step, and no answer at all emits nothing.
    if (script.answer == SERVICES_READY) report(COMPONENTS_READY);
    if (script.answer) report(*script.answer);
}

void VornGamesServices::report(Event event) {
    // Updated before the emit, so a listener that asks isReady() sees the new state. Other events
    // leave it alone.
    if (event == SERVICES_READY || event == SERVICE_ERROR) isReady_ = event == SERVICES_READY;
    on(event).emit();
}

void ScoreService::submitScore(int total) {
    submit(fmt::format("ScoreService.submitScore {}", total));
}

void AwardsService::submitAward(std::string_view id) {
    submit(fmt::format("AwardsService.submitAward {}", id));
}

} // namespace game
