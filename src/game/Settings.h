#pragma once

#include "game/localisation/Brand.h"
#include "game/localisation/Language.h"
#include "runtime/host/Host.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class Edition { standard, felvaro };

/// What belongs to a deployment and not to the game: addresses, keys and the sponsor's portals (docs/settings.md).
/// The running game's are reached through `settings()` of Game.h.
struct Settings {
    /// Reads `assets`/settings.json with `overrides` laid over it. Throws rt::Error, which names the file and the
    /// key or the line at fault.
    static Settings load(const std::filesystem::path& assets,
                         const std::optional<std::filesystem::path>& overrides = std::nullopt);

    /// What to give the engine's host: the two addresses below, and the user's language.
    rt::Environment environment(std::string systemLanguage = "en") const;

    Edition edition = Edition::standard;
    std::string version;
    std::string gameKey;
    std::string consoleGreeting;
    std::string gameAddress;
    std::optional<std::string> pageAddress;

    /// Each is a scheme and a host with a trailing "/".
    struct Sites {
        std::string portal;
        std::string publishers;
        std::string studio;
        std::string studioWebHost;
        std::string social;
    } sites;

    /// Bare addresses, without "mailto:".
    struct Mail {
        std::string studio;
        std::string ulmar1;
        std::string ulmar2;
        std::string desko;
        std::string composer;
    } mail;

    std::vector<std::string> portalDomains;
    /// The play-tracking tags of the pings that the shell sends by itself.
    struct ShellTags {
        std::string studioIntro;
        std::string gameStart;
        std::string gameStartOutside;
    } shellTags;
    /// The play-tracking tag of each named event.
    std::map<std::string, std::string, std::less<>> trackingTags;

    struct Kit {
        std::string gameName;
        PortalGroup channel = PortalGroup::TEENS;
        std::string emailPage;
        std::string companyHost;
        std::vector<std::string> localHosts;
        /// The first is the default portal.
        std::vector<Brand> brands;
        std::map<std::string, PortalDomains> languageDomains;
    } kit;
};

} // namespace game
