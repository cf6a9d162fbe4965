// Where the game runs, and the links that say so.

#include "game/Game.h"
#include "game/localisation/Brandings.h"
#include "game/localisation/VornGame.h"
#include "game/utils/Strings.h"
#include "runtime/Engine.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace game {
namespace {

using Kit = VornGame::vorn_internal;

constexpr std::string_view stagingPrefix = "stg.";

/// Empty when there is no page, or when it does not answer.
std::string addressOfPage() {
    const rt::PageCall& callPage = rt::engine().host().environment.callPage;
    try {
        // The call is empty when there is no page to ask, and the function then falls through to
        // the empty result.
        if (callPage) return callPage("window.location.href.toString");
    } catch (const rt::SecurityError& error) {
        rt::trace("Security Error connecting to external interface, error = {}", error.what());
    } catch (const std::exception& error) {
        rt::trace("Error connecting to external interface, error = {}", error.what());
    }
    return "";
}

// A page opened from disk or from "localhost" has no site of its own to report, so both give
// "offline_play".
std::string domainOfPage(std::string_view address) {
    const std::string host = hostOf(address);
    return address.starts_with("file") || host == "localhost" ? "offline_play" : host;
}

/// The site that a link reports as its source.
std::string source() {
    // Without a page, the domain that serves the game stands in, so a link still names a source.
    const std::string domain = Kit::embeddingDomain();
    return domain.empty() ? Kit::hostingDomain() : domain;
}

} // namespace

// Asks the page anew at each call. Empty means that no page answered, whereas "offline_play" means
// that a local one did.
std::string VornGame::vorn_internal::embeddingDomain() {
    const std::string address = addressOfPage();
    if (address.empty()) return "";
    std::string domain = domainOfPage(address);
    rt::trace("embed domain = {}", domain);
    return domain;
}

std::string VornGame::vorn_internal::hostingDomain() {
    // Drops the port, so that "host:8080" is reported as "host".
    const std::string host = before(hostOf(rt::engine().host().environment.gameAddress), ':');
    return host.empty() ? "localhost" : host;
}

// Three kinds of domain are not external: one that belongs to a brand, one listed among the local
// hosts of the settings, and one with the staging prefix, such as "stg.portal".
bool VornGame::isExternal() {
    const std::string domain = Kit::embeddingDomain();
    const bool isLocalHost = std::ranges::count(settings().kit.localHosts, domain) > 0;
    return !Brandings::hasDomain(domain) && !isLocalHost && !domain.starts_with(stagingPrefix);
}

bool VornGame::isStagingDomain() {
    return Kit::embeddingDomain().starts_with(stagingPrefix);
}

std::string VornGame::getMoreGamesLink(std::string_view term) {
    // Reads the current brand, so this and the other brand links need `initialize` first; the
    // brand is null before it and after `release`.
    return currentBranding->getMoreGamesLink(Kit::gameName, isExternal(), source(), term);
}

std::string VornGame::getWalkthroughLink(std::string_view term) {
    return currentBranding->getWalkthroughLink(Kit::gameName, isExternal(), source(), term);
}

std::string VornGame::getSendToFriendLink() {
    // Passes the embedding domain itself and not `source`, so without a page this argument is
    // empty.
    return currentBranding->getSendToFriendLink(Kit::gameName, Kit::emailPage, isExternal(), Kit::embeddingDomain());
}

std::string VornGame::getPromotionLink(std::string_view term) {
    return currentBranding->getPromotionLink(Kit::gameName, Kit::emailPage, isExternal(), source(), term);
}

std::string VornGame::companyLink(std::string_view content) {
    // Uses the company host of the settings and not the current brand, so the target stays the
    // same when the language changes the brand. Only the source's sub-domain is removed.
    return fmt::format("http://{}/{}", settings().kit.companyHost,
                       trackingQuery(Kit::gameName, isExternal(), Brand::stripSubDomain(source()), content));
}

} // namespace game
