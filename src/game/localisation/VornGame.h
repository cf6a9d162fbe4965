#pragma once

#include "game/localisation/Brand.h"
#include "game/localisation/StringTable.h"
#include "runtime/display/DisplayObject.h"

namespace game {

/// The sponsor kit's service: it chooses the language and the portal brand, knows where the game runs, and builds
/// tracked links. Only the events may be used before `initialize`. Nothing about the page is cached.
class VornGame {
public:
    enum Event { LANGUAGE_CHANGED, BRANDING_CHANGED };

    /// Null until `initialize`.
    static inline const Language* currentLanguage = nullptr;
    static inline const Brand* currentBranding = nullptr;

    /// `menuOwner` gets a context menu with the kit's more-games item.
    static void initialize(std::string gameName, PortalGroup channel, std::string emailPage,
                           rt::DisplayObject& menuOwner);
    static void release();

    static rt::Signal<>& on(Event event);

    /// Whether the game runs outside the sponsor's portals. Without an embedding page it does.
    static bool isExternal();
    static bool isStagingDomain();

    static std::string getMoreGamesLink(std::string_view term = "");
    static std::string getWalkthroughLink(std::string_view term = "");
    static std::string getSendToFriendLink();
    static std::string getPromotionLink(std::string_view term = "feature_promotion");
    static std::string getVornCompanyLink() { return companyLink("Branding_Link"); }
    static std::string getAddToYourSiteLink() { return companyLink("add_to_your_site_link"); }

    static void importXML(std::string_view xml) { strings_.importXML(xml); }
    static void importXMLv2(std::string_view xml) { strings_.importXMLv2(xml); }
    static std::string getString(const std::string& identifier) {
        return strings_.getString(identifier, *currentLanguage);
    }
    static void initTextField(rt::TextField& field) { strings_.initTextField(field, *currentLanguage); }

    /// For the kit's own classes, and not for the game.
    struct vorn_internal {
        static inline std::string gameName;
        static inline PortalGroup portalGroup = PortalGroup::NONE;
        static inline std::string emailPage;

        /// Makes the language of that code current, and remembers it for the next run.
        static void changeLanguage(std::string_view code);
        /// The domain of the page that embeds the game; empty when there is none.
        static std::string embeddingDomain();
        /// The domain that serves the game file; "localhost" for a local file.
        static std::string hostingDomain();
    };

private:
    static void chooseLanguage();
    static void chooseBrand();
    static std::string companyLink(std::string_view content);

    static inline StringTable strings_;
    static inline std::weak_ptr<rt::DisplayObject> menuOwner_;
};

} // namespace game
