#pragma once

#include <algorithm>
#include <vector>

namespace game::zArrayUtilities {

/// Removes the first entry that equals `element`, if there is one.
template <class Element, class Entry>
void removeElementFromArray(const Element& element, std::vector<Entry>& array) {
    const auto found = std::find(array.begin(), array.end(), element);
    if (found != array.end()) array.erase(found);
}

} // namespace game::zArrayUtilities
