#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pieces between the separators, empty ones too; there is always at least one.
inline std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

/// The text up to its first `mark`; all of it when there is none.
inline std::string before(std::string_view text, char mark) {
    return std::string(text.substr(0, text.find(mark)));
}

/// What stands between an address's "://" and the next "/"; empty when it has no scheme.
inline std::string hostOf(std::string_view address) {
    constexpr std::string_view afterScheme = "://";
    const auto position = address.find(afterScheme);
    return position == std::string_view::npos ? "" : before(address.substr(position + afterScheme.size()), '/');
}

} // namespace game
