#pragma once

#include "runtime/display/Clip.h"

#include <limits>

namespace game {

/// Reads one placed instance of a layout: its class, and the properties that the art sets on it.
class Marker {
public:
    Marker(rt::DisplayObjectPtr object, const rt::Container& layout);

    const rt::DisplayObjectPtr object;
    /// The same object; null for a plain picture or a text.
    const rt::ClipPtr clip;

    /// Whether the name of its symbol contains `text`.
    bool isA(std::string_view text) const;
    /// Neither a marker that the loader has no use for nor a design clip.
    bool isPicture() const;

    const std::string& text(std::string_view property) const { return clip->property(property); }
    double number(std::string_view property, double whenEmpty = 0) const;
    /// A count or a depth, from `low` to `high`.
    int wholeNumber(std::string_view property, int low = std::numeric_limits<int>::min(),
                    int high = std::numeric_limits<int>::max(), int whenEmpty = 0) const;
    bool flag(std::string_view property) const;
    std::vector<std::string> list(std::string_view property) const;

    /// The layout's child that the property names, or null.
    template <class T = rt::Clip>
    std::shared_ptr<T> named(std::string_view property) const {
        return text(property).empty() ? nullptr : layout_.findChild<T>(text(property));
    }

private:
    const rt::Container& layout_;
};

} // namespace game
