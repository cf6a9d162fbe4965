/*
 * Keeps the fixed list of languages, each under its code and its aliases. An alias shares the
 * record of its language, so a lookup of "en" gives one whose `name` is "en_us". Pointers from
 * `getLanguage` end with `release`, after which `initialize` builds new records.
 */
#include "game/localisation/Languages.h"

#include "game/Game.h"

namespace game {
namespace {

std::map<std::string, std::shared_ptr<const Language>, std::less<>> languages;

// Codes and aliases share one set of keys, and a later entry replaces an earlier one with the same
// key.
void add(Language language, std::initializer_list<const char*> aliases = {}) {
    const auto& domains = settings().kit.languageDomains;
    // The portals are filled in before the record becomes const; a language that the settings do
    // not list keeps empty hosts.
    if (const auto found = domains.find(language.name); found != domains.end()) language.portal_groups = found->second;

    const auto record = std::make_shared<const Language>(std::move(language));
    languages[record->name] = record;
    for (const char* alias : aliases) languages[alias] = record;
}

} // namespace

void Languages::initialize() {
    if (!languages.empty()) return;
    add({"nl", "Nederlands"});
    add({"es", "Español"});
    add({"pl", "Polski"});
    add({"fr", "Français"});
    add({"en_us", "English", "us"}, {"en"});
    add({"id", "Bahasa Ind."});
    add({"ru", "Русский"});
    add({"se", "Svenska"}, {"sv"});
    add({"it", "Italiano"});
    add({"en_uk", "English", "uk"});
    add({.name = "cn", .displayName = "中文", .embedInputFonts = false}, {"zh-CN", "zh-TW"});
    add({"pt", "Português"});
    add({.name = "in", .displayName = "English", .textLanguage = "en_uk"});
    add({"de", "Deutsch"});
    add({"br", "Português (BR)"});
    add({.name = "jp", .displayName = "日本語", .embedInputFonts = false}, {"ja"});
    add({"ar", "English"});
    add({"es_mx", "Español (mx)", "mx"}, {"mx"});
    add({"es_ar", "Español (ar)", "arg"}, {"arg"});
}

void Languages::release() {
    languages.clear();
}

const Language* Languages::getLanguage(std::string_view key) {
    const auto found = languages.find(key);
    return found == languages.end() ? nullptr : found->second.get();
}

} // namespace game
