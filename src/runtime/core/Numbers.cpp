/*
 * Converts text to numbers and flags strictly, since blanks or trailing characters make it throw,
 * and reads whole numbers through the general reader.
 */
#include "runtime/core/Numbers.h"

#include "runtime/core/Error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

namespace rt {

double parseNumber(std::string_view text) {
    const bool isHex = text.starts_with("0x");
    const char* end = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(text.data() + (isHex ? 2 : 0), end, value,
                                        isHex ? std::chars_format::hex : std::chars_format::general);
    // Comparing with `end` rejects leftovers, as in "12px"; the finiteness test rejects "inf" and
    // "nan", which from_chars accepts.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
        throw Error("'" + std::string(text) + "' is not a number");
    }
    return value;
}

int parseWholeNumber(std::string_view text, int low, int high) {
    const double value = parseNumber(text);
    // The range test must precede the cast, which is undefined for a double that int cannot hold.
    // "1e3" counts as 1000.
    if (value != std::trunc(value) || value < low || value > high) {
        throw Error(fmt::format("'{}' is not a whole number from {} to {}", text, low, high));
    }
    return static_cast<int>(value);
}

bool parseFlag(std::string_view text) {
    if (text != "true" && text != "false") throw Error("'" + std::string(text) + "' is neither true nor false");
    return text == "true";
}

} // namespace rt
