#pragma once

#include <string_view>

namespace rt {

/// Reads a decimal number, or a hexadecimal one after "0x", whatever the locale. Throws Error on anything else.
double parseNumber(std::string_view text);

/// Reads "true" or "false". Throws Error on anything else.
bool parseFlag(std::string_view text);

} // namespace rt
