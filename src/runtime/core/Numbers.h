#pragma once

#include <string_view>

namespace rt {

/// Reads a decimal number, or a hexadecimal one after "0x", whatever the locale. Throws Error on anything else.
double parseNumber(std::string_view text);

/// Reads a whole number from `low` to `high`, as parseNumber does. Throws Error on anything else.
int parseWholeNumber(std::string_view text, int low, int high);

/// Reads "true" or "false". Throws Error on anything else.
bool parseFlag(std::string_view text);

} // namespace rt
