#pragma once

#include "runtime/core/Signal.h"
#include "runtime/display/Container.h"
#include "runtime/tween/Duration.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The parameters of the embedding page.
using PageParameters = std::map<std::string, std::string>;

/// The sponsor's component that shows adverts.
class BrandSystem {
public:
    PageParameters flashVars;
    bool useGoogleAnalytics = true;
    rt::Signal<> brandingReady;

    /// Shows an advert over `container`, and calls `callback` once when play may go on.
    void requestOnGameAd(rt::Container& container, std::function<void()> callback);

private:
    rt::Scope scope_;
};

/// An offline stand-in for the sponsor's services. It opens no connection: it reports ready, writes what is submitted
/// to the trace log and shows no advert, unless its `script` says otherwise.
class VornGamesServices {
public:
    enum Event { COMPONENTS_READY, SERVICES_READY, SERVICE_ERROR, LOCALE_CHANGED };

    /// How the far end behaves. A test sets what bears on `connect` before it starts the game.
    struct Script {
        /// The answer to `connect`; none for services that never give one.
        std::optional<Event> answer = SERVICES_READY;
        bool hasBrandSystem = true;
        bool submissionsFail = false;
        /// How long the advert lasts; without one the request calls back at once.
        std::optional<rt::Duration> advert{};
    };

    class Connection {
    public:
        rt::Signal<> localeChanged;
        /// Null when there is no such component.
        BrandSystem* getComponentSystem(std::string_view type);

    private:
        BrandSystem brandSystem_;
    };

    static VornGamesServices& getInstance();
    static void release();

    Script script;
    PageParameters flashVars;
    Connection connection;
    /// The container that was given to `connect`.
    rt::Container* parent = nullptr;

    rt::Signal<>& on(Event event);
    /// The outcome comes as events, or never.
    void connect(rt::Container& container, std::string_view gameKey);
    bool isReady() const { return isReady_; }
    /// Sends an event as the far end would.
    void report(Event event);

private:
    VornGamesServices() = default;

    std::map<Event, rt::Signal<>> signals_;
    bool isReady_ = false;
};

/// May throw. The stand-in traces "ScoreService.submitScore TOTAL".
struct ScoreService {
    static void submitScore(int total);
};

/// May throw. The stand-in traces "AwardsService.submitAward ID".
struct AwardsService {
    static void submitAward(std::string_view id);
};

} // namespace game
