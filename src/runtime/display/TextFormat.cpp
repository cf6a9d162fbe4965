/*
 * These helpers check text settings, throwing Error on bad values, and list the fonts that come
 * with the game.
 */
#include "runtime/display/TextFormat.h"

#include "runtime/core/Error.h"

#include <fmt/format.h>

namespace rt {

TextAlign parseTextAlign(std::string_view text) {
    if (text == "left") return TextAlign::left;
    if (text == "center") return TextAlign::center;
    if (text == "right") return TextAlign::right;
    throw Error("'" + std::string(text) + "' is not left, center or right");
}

double checkedTextSize(double size) {
    constexpr double largest = 1000;
    // Written as a negated range so that NaN, which fails every comparison, is refused too. 1000
    // passes, 1000.5 throws.
    if (!(size > 0 && size <= largest)) throw Error(fmt::format("a text's size is above 0 and at most {}", largest));
    return size;
}

const std::vector<std::string>& embeddedFonts() {
    static const std::vector<std::string> fonts{"Comfortaa", "WenQuanYi Micro Hei", "MotoyaLMaru"};
    return fonts;
}

} // namespace rt
