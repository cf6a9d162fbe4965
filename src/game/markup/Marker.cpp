/*
 * Answers questions about one placed object from its class name, its own name and the properties
 * set in the art, parsing the text anew at each call. The property readers go through `clip`, so
 * they may be used only where that is not null.
 */
#include "game/markup/Marker.h"

#include "runtime/core/Numbers.h"

#include <iterator>
#include <sstream>

namespace game {

Marker::Marker(rt::DisplayObjectPtr object, const rt::Container& layout)
    : object(std::move(object)), clip(std::dynamic_pointer_cast<rt::Clip>(this->object)), layout_(layout) {}

bool Marker::isA(std::string_view text) const {
    return clip && clip->className().find(text) != std::string::npos;
}

bool Marker::isPicture() const {
    constexpr std::string_view designMark = "_DG";
    const std::string_view symbol = clip ? clip->className() : std::string_view();
    // A "z" followed by a capital marks markup: "zBox" does, "zebra" does not.
    const bool isMarkup = symbol.size() > 1 && symbol[0] == 'z' && symbol[1] >= 'A' && symbol[1] <= 'Z';
    return !isMarkup && !isA(designMark) && object->name.find(designMark) == std::string::npos;
}

double Marker::number(std::string_view property, double whenEmpty) const {
    return text(property).empty() ? whenEmpty : rt::parseNumber(text(property));
}

int Marker::wholeNumber(std::string_view property, int low, int high, int whenEmpty) const {
    return text(property).empty() ? whenEmpty : rt::parseWholeNumber(text(property), low, high);
}

bool Marker::flag(std::string_view property) const {
    return rt::parseFlag(text(property));
}

std::vector<std::string> Marker::list(std::string_view property) const {
    std::istringstream words(text(property));
    // Splits at white space; repeated blanks add no empty words, and an empty property gives an
    // empty list.
    return {std::istream_iterator<std::string>(words), {}};
}

} // namespace game
