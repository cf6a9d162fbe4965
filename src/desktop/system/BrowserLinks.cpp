/*
 * Checks an address by its scheme and characters before SDL passes it to the desktop, and reports
 * a refusal or a failure as rt::Error.
 */
#include "desktop/system/BrowserLinks.h"

#include "runtime/core/Error.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace desktop {

bool isSafeLink(std::string_view address) {
    constexpr std::array<std::string_view, 3> schemes = {"http://", "https://", "mailto:"};
    const auto beginsWith = [&](std::string_view scheme) {
        return address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(schemes, beginsWith) &&
           std::ranges::none_of(address, [](unsigned char character) { return std::iscntrl(character); });
}

void BrowserLinks::open(const std::string& address) {
    if (!isSafeLink(address)) throw rt::Error("only http, https and mailto links are opened, not " + address);
    if (SDL_OpenURL(address.c_str()) != 0) throw rt::Error(address + " cannot be opened: " + SDL_GetError());
}

} // namespace desktop
