#pragma once

#include "game/localisation/Language.h"

#include <string>
#include <string_view>

namespace game {

/// One of the sponsor's portals, which builds the tracked links that lead to it.
struct Brand {
    int site_id = 0;
    std::string domain;
    /// Host and path, without a scheme; empty when the portal has no such page.
    std::string walkthroughPage{};
    /// The path word under which the portal shows single games.
    std::string emailLink = "game";
    PortalGroup portalGroup = PortalGroup::NONE;
    std::string preferedLanguage{};
    bool useGoogleAnalitics = true;
    bool hasSendToFriendLink = true;

    std::string getMoreGamesLink(std::string_view campaign, bool external, std::string_view source = "",
                                 std::string_view content = "") const;
    /// A portal without a walkthrough page leads to its home page.
    std::string getWalkthroughLink(std::string_view campaign, bool external, std::string_view source = "",
                                   std::string_view content = "") const;
    std::string getSendToFriendLink(std::string_view campaign, std::string_view gamePage, bool external,
                                    std::string_view source = "") const;
    std::string getPromotionLink(std::string_view campaign, std::string_view gamePage, bool external,
                                 std::string_view source = "", std::string_view content = "") const;

    /// The registrable domain of a host name: "play.games.co.uk" gives "games.co.uk".
    static std::string stripSubDomain(std::string_view host);
};

/// "?utm_medium=...". Every value goes in as it is given: the sponsor's reports expect nothing to be escaped.
std::string trackingQuery(std::string_view campaign, bool external, std::string_view source, std::string_view content);

} // namespace game
