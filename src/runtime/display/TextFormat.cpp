#include "runtime/display/TextFormat.h"

#include "runtime/core/Error.h"

namespace rt {

TextAlign parseTextAlign(std::string_view text) {
    if (text == "left") return TextAlign::left;
    if (text == "center") return TextAlign::center;
    if (text == "right") return TextAlign::right;
    throw Error("'" + std::string(text) + "' is not left, center or right");
}

const std::vector<std::string>& embeddedFonts() {
    static const std::vector<std::string> fonts{"Comfortaa", "WenQuanYi Micro Hei", "MotoyaLMaru"};
    return fonts;
}

} // namespace rt
