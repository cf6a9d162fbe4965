#pragma once

#include <map>
#include <string>
#include <string_view>

namespace rt {

/// The parameters of a group or a repeat, by name.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{...}" by the parameter that it names, or by the result of its arithmetic.
/// Throws Error on an unknown name or a malformed sum.
std::string substitute(std::string_view text, const Parameters& parameters);

} // namespace rt
