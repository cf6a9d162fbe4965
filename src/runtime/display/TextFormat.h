#pragma once

#include "runtime/core/Color.h"

#include <string>
#include <vector>

namespace rt {

enum class TextAlign { left, center, right };

/// Reads "left", "center" or "right". Throws Error on anything else.
TextAlign parseTextAlign(std::string_view text);

/// Gives `size` back when a text may have it: above 0, and far short of what the type setter cannot take or a box
/// could fit by shrinking it. Throws Error on anything else.
double checkedTextSize(double size);

struct TextFormat {
    /// A font family; "" is the game's own, and "_sans" the system's plain one.
    std::string font{};
    /// In stage pixels.
    double size = 12;
    Color color{};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::left;
    /// When false, the system's plain font stands in for those that come with the game.
    bool embedFonts = true;
};

/// A stretch of UTF-8 text in one format.
struct TextRun {
    std::string text;
    TextFormat format;
};

/// The font families that come with the game, its own first.
const std::vector<std::string>& embeddedFonts();

} // namespace rt
