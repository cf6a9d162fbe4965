#pragma once

#include <string>
#include <string_view>

namespace tools {

/// A word of a replay in quotes, for an error message: a long one is cut, and says so, so that the message stays short
/// however long the word.
std::string inQuotes(std::string_view word);

} // namespace tools
