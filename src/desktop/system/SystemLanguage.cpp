/*
 * Takes the first locale variable that is set and not empty, and cuts its value down to a language
 * code, with English as the fallback.
 */
#include "desktop/system/SystemLanguage.h"

#include <cstdlib>

namespace desktop {

std::string languageOfLocale(std::string_view locale) {
    // With none of these marks the whole name is kept. "pt_BR.UTF-8" gives "pt", and the list
    // "fr:en" gives "fr".
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    if (language != "zh") return std::string(language);

    const std::string_view region = locale.substr(language.size());
    // Chinese needs its script told apart: "zh_HK.UTF-8" gives "zh-TW", while a plain "zh" gives
    // "zh-CN".
    const bool isTraditional = region.starts_with("_TW") || region.starts_with("_HK") || region.starts_with("_MO");
    return isTraditional ? "zh-TW" : "zh-CN";
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return languageOfLocale(locale);
    }
    return languageOfLocale("");
}

} // namespace desktop
