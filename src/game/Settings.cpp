/*
 * Turns the settings JSON into a typed Settings, checking the values as it reads them.
 * Settings::load parses the defaults and runs them through read; when there are overrides it lays
 * them over the defaults and runs read again on the result. read hands the sections to small
 * readers, which either return a checked value or end in SettingsValue::fail, which throws, so a
 * caller gets a complete Settings or an exception. Within the kit, the brands must be read before
 * the language domains, which are checked against them.
 */
#include "game/Settings.h"

#include "game/SettingsValue.h"
#include "game/utils/Strings.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Both lengths count digits, not bytes: 32 digits spell 16 bytes and 8 digits spell 4.
constexpr std::size_t gameKeyDigits = 32;
constexpr std::size_t tagDigits = 8;

// The position that oneOf returns is cast straight to the enumerator, so the order of this list
// must follow the numeric values of PortalGroup. "GIRL" is at position 2 and becomes the
// enumerator whose value is 2.
PortalGroup readChannel(const SettingsValue& value) {
    return static_cast<PortalGroup>(
        value.oneOf({"FAMILY", "TEENS", "GIRL", "YOUNG_ADULTS", "MIRELO", "TOVASK", "NONE"}));
}

std::string readHex(const SettingsValue& value, std::size_t digits) {
    std::string text = value.text();
    if (text.size() != digits || text.find_first_not_of("0123456789abcdef") != std::string::npos) {
        value.fail("must be " + std::to_string(digits) + " lower-case hexadecimal digits");
    }
    return text;
}

std::string readSite(const SettingsValue& value) {
    std::string address = value.text();
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    if (!isWeb || hostOf(address).empty() || !address.ends_with('/')) {
        value.fail(R"(must be an http or https address that ends in "/")");
    }
    return address;
}

/// The address alone: a query or a second address could ride along on the mail link that it becomes.
std::string readMail(const SettingsValue& value) {
    std::string address = value.text();
    const std::size_t at = address.find('@');
    // A part passes when it is not empty and holds nothing but letters, digits and the given
    // punctuation. The characters are taken as unsigned char because std::isalnum is undefined for
    // negative values.
    const auto plain = [](std::string_view part, std::string_view punctuation) {
        return !part.empty() && std::ranges::all_of(part, [&](unsigned char character) {
            return std::isalnum(character) || punctuation.find(static_cast<char>(character)) != std::string_view::npos;
        });
    };
    // The split is at the first "@", so a second one lands in the host part and is refused there,
    // as are "?", "," and spaces in either part. The npos test has to come first, since the two
    // substr calls rely on a real position.
    if (at == std::string::npos || !plain(address.substr(0, at), "._+-") || !plain(address.substr(at + 1), ".-")) {
        value.fail("must be a plain mail address, such as name@host.example");
    }
    return address;
}

std::vector<std::string> readTexts(const SettingsValue& list) {
    std::vector<std::string> texts;
    for (const SettingsValue& item : list.items()) texts.push_back(item.text());
    return texts;
}

// Rows sit inside a list, which laidOver replaces whole without looking at the keys within. The
// check here is therefore what catches a misspelt optional key, which would otherwise be ignored
// silently. An optional key that is missing or null leaves the default of Brand.
Brand readBrand(const SettingsValue& row) {
    row.allowOnly(
        {"siteId", "domain", "channel", "language", "gamePath", "walkthroughPage", "tracking", "sendToFriend"});
    Brand brand{.site_id = row["siteId"].count(), .domain = row["domain"].text()};
    brand.portalGroup = readChannel(row["channel"]);
    if (row["language"]) brand.preferedLanguage = row["language"].text();
    if (row["gamePath"]) brand.emailLink = row["gamePath"].text();
    if (row["walkthroughPage"]) brand.walkthroughPage = row["walkthroughPage"].text();
    if (row["tracking"]) brand.useGoogleAnalitics = row["tracking"].flag();
    if (row["sendToFriend"]) brand.hasSendToFriendLink = row["sendToFriend"].flag();
    return brand;
}

// The index in the list is the channel, so order matters. A null entry or a list that ends early
// leaves those channels as they were constructed: [null, "a.example"] fills only slot 1.
PortalDomains readPortals(const SettingsValue& list, const std::vector<Brand>& brands) {
    PortalDomains domains;
    const std::vector<SettingsValue> items = list.items();
    // Must precede the loop, which writes to domains by index without a further bound check.
    if (items.size() > domains.size()) list.fail("names more portals than there are channels");
    for (std::size_t channel = 0; channel < items.size(); ++channel) {
        if (!items[channel]) continue;
        domains[channel] = items[channel].text();
        // The match is exact, so a portal always leads to a brand that readBrand has already
        // accepted.
        if (std::ranges::count(brands, domains[channel], &Brand::domain) == 0) {
            items[channel].fail("must be the domain of one of kit.brands");
        }
    }
    return domains;
}

Settings::Kit readKit(const SettingsValue& value) {
    Settings::Kit kit;
    kit.gameName = value["gameName"].text();
    kit.channel = readChannel(value["channel"]);
    kit.emailPage = value["emailPage"].text();
    kit.companyHost = value["companyHost"].text();
    kit.localHosts = readTexts(value["localHosts"]);
    for (const SettingsValue& row : value["brands"].items()) kit.brands.push_back(readBrand(row));
    if (kit.brands.empty()) value["brands"].fail("must hold at least the default portal");
    const SettingsValue languages = value["languageDomains"];
    for (const std::string& code : languages.keys()) {
        kit.languageDomains[code] = readPortals(languages[code], kit.brands);
    }
    return kit;
}

// Keys read without an if are required, because a missing one arrives as null and the typed
// getters refuse null. A missing section such as "sites" fails in the same way as soon as a member
// is asked of it.
Settings read(const SettingsValue& root) {
    Settings settings;
    settings.edition = static_cast<Edition>(root["edition"].oneOf({"standard", "felvaro"}));
    settings.version = root["version"].text();
    settings.gameKey = readHex(root["gameKey"], gameKeyDigits);
    settings.consoleGreeting = root["consoleGreeting"].text();
    if (root["gameAddress"]) settings.gameAddress = root["gameAddress"].text();
    if (root["pageAddress"]) settings.pageAddress = root["pageAddress"].text();

    const SettingsValue sites = root["sites"];
    // These aggregates are filled by position and their fields are all strings, so a swapped pair
    // would still compile. Keep the order the same as in Settings::Sites, and likewise for Mail
    // and ShellTags below.
    settings.sites = {readSite(sites["portal"]), readSite(sites["publishers"]), readSite(sites["studio"]),
                      readSite(sites["studioWebHost"]), readSite(sites["social"])};
    const SettingsValue mail = root["mail"];
    settings.mail = {readMail(mail["studio"]), readMail(mail["ulmar1"]), readMail(mail["ulmar2"]),
                     readMail(mail["desko"]), readMail(mail["composer"])};
    settings.portalDomains = readTexts(root["portalDomains"]);

    const SettingsValue shellTags = root["shellTags"];
    settings.shellTags = {readHex(shellTags["studioIntro"], tagDigits), readHex(shellTags["gameStart"], tagDigits),
                          readHex(shellTags["gameStartOutside"], tagDigits)};
    const SettingsValue tags = root["trackingTags"];
    // The event names are not checked against a list here. In an overrides file they are limited
    // to those in the defaults, because laidOver accepts no new key.
    for (const std::string& event : tags.keys()) settings.trackingTags[event] = readHex(tags[event], tagDigits);

    settings.kit = readKit(root["kit"]);
    return settings;
}

} // namespace

Settings Settings::load(const std::filesystem::path& assets, const std::optional<std::filesystem::path>& overrides) {
    // The defaults are read by themselves first, so that a fault is blamed on the file that holds it.
    const SettingsValue defaults = SettingsValue::fromFile(assets / "settings.json");
    Settings settings = read(defaults);
    // The merged value carries the path of the overrides file, so a fault found in this second
    // pass is reported against that file.
    return overrides ? read(SettingsValue::fromFile(*overrides).laidOver(defaults)) : settings;
}

rt::Environment Settings::environment(std::string systemLanguage) const {
    return {std::move(systemLanguage), gameAddress, pageAddress ? rt::pageAt(*pageAddress) : nullptr};
}

} // namespace game
