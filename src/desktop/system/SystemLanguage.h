#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// The language code, as rt::Environment wants it, of a locale name such as "pt_BR.UTF-8".
std::string languageOfLocale(std::string_view locale);

/// The language in which the user reads messages.
std::string systemLanguage();

} // namespace desktop
