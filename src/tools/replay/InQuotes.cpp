/*
 * Quotes a word for a message and shortens it without splitting a UTF-8 character.
 */
#include "tools/replay/InQuotes.h"

#include <fmt/format.h>

namespace tools {
namespace {

constexpr std::size_t longestQuote = 40;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

std::string inQuotes(std::string_view word) {
    if (word.size() <= longestQuote) return fmt::format("'{}'", word);
    // If a two-byte character fills bytes 39 and 40, the cut moves back from 40 to 39.
    std::size_t cut = longestQuote;
    while (cut > 0 && continuesCharacter(word[cut])) --cut;
    return fmt::format("'{}...' (cut from {} bytes)", word.substr(0, cut), word.size());
}

} // namespace tools
