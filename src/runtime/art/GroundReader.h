#pragma once

#include "runtime/art/Element.h"

#include <memory>

namespace rt {

class Artwork;
class Sheets;

/// What a `<ground>` stands for: its picture, and an element that places the body of each piece.
struct Ground {
    std::shared_ptr<const Artwork> picture;
    std::vector<Element> bodies;
};

/// `style` is the ground's `<groundStyle>`, and `bodySymbols` the library's `<groundBodies>`.
Ground readGround(Element ground, Element style, pugi::xml_node bodySymbols, Sheets& sheets);

} // namespace rt
