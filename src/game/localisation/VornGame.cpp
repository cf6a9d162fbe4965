// The choice of language and brand. Where the game runs, and the links, are in VornGameLinks.cpp.

#include "game/localisation/VornGame.h"

#include "game/Game.h"
#include "game/localisation/Brandings.h"
#include "game/localisation/Languages.h"
#include "game/localisation/TextFieldFit.h"
#include "runtime/Engine.h"
#include "runtime/host/Storage.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Changing this name or the key below makes the choices already saved on players' machines
// unreachable.
constexpr const char* storageName = "vorngames_language_v100";
constexpr const char* languageKey = "savedLang";

// `on` creates an entry at its first use, which is why listeners can connect before `initialize`.
// References to entries stay valid as others are added, until `release` clears the map.
std::map<VornGame::Event, rt::Signal<>> signals;

// Null when nothing is stored, or when the stored value is not a string, so that the next source
// is asked.
const Language* savedLanguage() {
    const nlohmann::json& stored = rt::engine().host().storage.data(storageName);
    const auto code = stored.find(languageKey);
    return code != stored.end() && code->is_string() ? Languages::getLanguage(code->get<std::string>()) : nullptr;
}

void saveLanguage(const Language& language) {
    rt::Storage& storage = rt::engine().host().storage;
    storage.data(storageName)[languageKey] = language.name;
    storage.flush(storageName);
}

const Language* portalLanguage() {
    const Brand* portal = Brandings::getBrandByDomain(VornGame::vorn_internal::embeddingDomain());
    return portal ? Languages::getLanguage(portal->preferedLanguage) : nullptr;
}

const Language* systemLanguage() {
    return Languages::getLanguage(rt::engine().host().environment.systemLanguage);
}

void applyFonts(const Language& language) {
    TextFieldFit::embedFonts = language.embedFonts;
    TextFieldFit::forceFont = language.forceFont;
}

} // namespace

void VornGame::initialize(std::string gameName, PortalGroup channel, std::string emailPage,
                          rt::DisplayObject& menuOwner) {
    // A current language marks the service as initialised. `release` clears it, after which
    // `initialize` works again.
    if (currentLanguage) {
        rt::trace("ERROR: LocalisationManager already initialised");
        return;
    }
    // Both tables must be filled before the choices below look things up in them.
    Brandings::initialize();
    Languages::initialize();
    menuOwner_ = menuOwner.weak_from_this();

    if (const auto blank = gameName.find(' '); blank != std::string::npos) gameName[blank] = '_';
    vorn_internal::gameName = std::move(gameName);
    vorn_internal::portalGroup = channel;
    vorn_internal::emailPage = std::move(emailPage);

    chooseLanguage();
    chooseBrand();
    // Comes last to override the language chosen above, even a saved one. It also saves "nl" and
    // chooses the brand again.
    if (channel == PortalGroup::TOVASK) vorn_internal::changeLanguage("nl");
}

void VornGame::release() {
    if (const auto owner = std::exchange(menuOwner_, {}).lock()) owner->contextMenu.clear();
    // These pointers come from the tables released below, so they are cleared first.
    currentLanguage = nullptr;
    currentBranding = nullptr;
    strings_ = {};
    signals.clear();
    applyFonts({});
    Languages::release();
    Brandings::release();
}

rt::Signal<>& VornGame::on(Event event) {
    return signals[event];
}

// The first source that gives a language wins: the saved choice, the embedding portal, the system,
// then "en_us". A saved "nl" thus beats an English system.
void VornGame::chooseLanguage() {
    currentLanguage = savedLanguage();
    if (!currentLanguage) currentLanguage = portalLanguage();
    if (!currentLanguage) currentLanguage = systemLanguage();
    if (!currentLanguage) {
        rt::trace("Unable to determine language, using 'English US'");
        currentLanguage = Languages::getLanguage("en_us");
    }
    // Set before the event, so that listeners who lay out texts already find the new font
    // settings.
    applyFonts(*currentLanguage);
    on(LANGUAGE_CHANGED).emit();
}

void VornGame::chooseBrand() {
    // The brand depends on the language, which must therefore be chosen first; the first brand of
    // the settings stands in when no domain matches.
    currentBranding = Brandings::getBrandByDomain(currentLanguage->portal(vorn_internal::portalGroup));
    if (!currentBranding) currentBranding = &settings().kit.brands.front();

    if (const auto owner = menuOwner_.lock()) {
        // The link is built at the click, from the brand and page of that moment.
        const auto openPortal = [] { rt::engine().host().links.open(getMoreGamesLink("Contex_Menu")); };
        owner->contextMenu = {{"More Games: " + currentBranding->domain, openPortal}};
    }
    on(BRANDING_CHANGED).emit();
}

// Needs a current language, so it may run only after one is chosen. An unknown code keeps that
// language, yet still applies the fonts and sends both events.
void VornGame::vorn_internal::changeLanguage(std::string_view code) {
    if (const Language* language = Languages::getLanguage(code)) {
        saveLanguage(*language);
        currentLanguage = language;
    } else {
        rt::trace("ERROR: Supplied language string does not have a matching language");
    }
    applyFonts(*currentLanguage);
    // Before the language event, so that its listeners find the matching brand.
    chooseBrand();
    on(LANGUAGE_CHANGED).emit();
}

} // namespace game
