#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

/// A colour with channels from 0 to 1, not premultiplied.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
    }
    /// Reads "#rgb" or "#rrggbb"; throws Error on anything else.
    static Color parse(std::string_view text);
    std::uint32_t hex() const;

    bool operator==(const Color&) const = default;
};

} // namespace rt
