// The outgoing links, and the two tests of where the game runs.

#include "game/Game.h"
#include "game/general/GameMechanics.h"
#include "game/localisation/VornGame.h"
#include "game/utils/Strings.h"
#include "runtime/Engine.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

/// The kit's tracking query for that term, with its "?"; empty when the current brand does not track.
std::string queryFor(std::string_view term) {
    // Without a "?" `find` gives `npos`, and `substr(npos)` would throw. `min` turns that into the
    // length of the link, which yields an empty string. A link ending in "/?a=1" gives "?a=1".
    const std::string link = VornGame::getMoreGamesLink(term);
    return link.substr(std::min(link.find('?'), link.size()));
}

/// The sponsor's own portals need no query to know where a player comes from.
std::string sponsorLink(const std::string& link) {
    return VornGame::isExternal() ? link : before(link, '?');
}

// Opening and tracking are guarded separately, so a link that fails to open is still tracked, and
// a failure in tracking comes after the link has been handled. `builder` only labels the error.
void openAndTrack(std::string_view builder, const std::string& link, const std::string& eventName) {
    GameMechanics::openLink(link);
    rt::guarded(fmt::format(">>>>>>> ERROR {} wexbotTrack", builder), [&] { Main::_this->wexbotTrack(eventName); });
}

} // namespace

void GameMechanics::vornMoreGames(std::string_view term) {
    const std::string link = sponsorLink(settings().sites.portal + queryFor(term));
    openAndTrack("vornMoreGames", link, fmt::format("moreGames_{}", term));
}

void GameMechanics::gotoWalkthrough(std::string_view term) {
    const std::string link =
        sponsorLink(settings().sites.portal + "walkthrough-games/glimp-zorvo-space-walkthrough" + queryFor(term));
    rt::trace("Walkthrough link + {}", link);
    rt::trace(term);
    openAndTrack("gotoWalkthrough", link, fmt::format("walkthrough_{}", term));
}

// The first game's page has no number, while 2 leads to "glimp-zorvo-2". The number and the term
// go into both the query and the event, so 2 with "menu" is tracked as "playGlimpZorvo_2_menu".
void GameMechanics::playGlimpZorvoPrequel(int number, std::string_view term) {
    const std::string page = "puzzle-games/glimp-zorvo" + (number == 1 ? "" : fmt::format("-{}", number));
    const std::string query = queryFor(fmt::format("play_glimp_zorvo_{}_{}", number, term));
    openAndTrack("playGlimpZorvoPrequel", sponsorLink(settings().sites.portal + page + query),
                 fmt::format("playGlimpZorvo_{}_{}", number, term));
}

void GameMechanics::addToYourSite() {
    // The address below already has its "?", so the query's own one is cut off and its parameters
    // follow the "&". For a brand that does not track the query is empty, and erasing from an
    // empty string at position 0 does nothing.
    const std::string query = queryFor("add_to_your_site").erase(0, 1);
    const std::string link = sponsorLink(settings().sites.publishers + "?s=glimp+zorvo&" + query);
    rt::trace("addToYourSite link  {}", query);
    openAndTrack("addToYourSite", link, "addToYourSite");
}

// Unlike the other builders this one skips `sponsorLink`, so the query stays on the sponsor's
// portals too. `baseAddress` must not hold a "?" already, as the query brings its own.
std::string GameMechanics::getLinkWithGAParameters(std::string_view term, std::string_view baseAddress) {
    return std::string(baseAddress) + queryFor(term);
}

void GameMechanics::openLink(const std::string& address) {
    rt::guarded("ОШИБКА  -> openLink " + address, [&] { rt::engine().host().links.open(address); });
}

bool GameMechanics::checkOnVorngamesPortal() {
    // Stays false if the lookup below fails, so an unreadable setting counts as not being on a
    // portal.
    bool isOnPortal = false;
    rt::guarded("----------------->ОШИБКА checkOnVorngamesPortal", [&] {
        std::string address = rt::engine().host().environment.gameAddress;
        // `tolower` is undefined for negative values, which a plain `char` can hold, hence the
        // cast. Only the address is lowered, so the configured domains must be written in lower
        // case to match.
        for (char& letter : address) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        isOnPortal = std::ranges::any_of(settings().portalDomains, [&](const std::string& domain) {
            return address.find(domain) != std::string::npos;
        });
    });
    return isOnPortal;
}

bool GameMechanics::checkOnPerformancePortal() {
    const std::string& language = rt::engine().host().environment.systemLanguage;
    return language != "zh-CN" && language != "zh-TW" && VornGame::isExternal();
}

} // namespace game
