/*
 * Converts colours between hexadecimal text, packed numbers and channels from 0 to 1.
 */
#include "runtime/core/Color.h"

#include "runtime/core/Error.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rt {

Color Color::parse(std::string_view text) {
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
        std::string digits;
        // The short form doubles each digit: "#f80" becomes ff8800.
        for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
        std::uint32_t hex = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, hex, 16).ptr == end) return rgb(hex);
    }
    throw Error("'" + std::string(text) + "' is not a colour");
}

std::uint32_t Color::hex() const {
    // Rounding brings back the exact byte that rgb divided by 255. A channel above 1 would spill
    // into its neighbour.
    const auto byte = [](double channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
    return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

} // namespace rt
