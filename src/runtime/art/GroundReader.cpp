/*
 * Turns a ground element into one picture for the whole ground and one placing element for the
 * body of each piece. Every box, slope or disc is first reduced to a centre, a size and a
 * rotation, and both the outline for the picture and the attributes of the body come from that
 * block, so the two agree. The piece's own element is then rewritten into the body element. The
 * style is read once, after the pieces, and its paint is composed per area through a callback that
 * outlives the reading.
 */
#include "runtime/art/GroundReader.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/Sheets.h"
#include "runtime/render/GroundArtwork.h"
#include "runtime/render/Picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double discSideLength = 8;
/// Far beyond any level, and well within what the physics and the painter take.
constexpr double farthestGround = 10000;

/// A piece in the terms of its body.
struct Block {
    Point centre;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool isRound = false;
};

// Takes only the attributes that give the shape; the rest stay on the piece and go on to its body.
// Sizes are not checked here, so the caller must refuse those of zero or less.
Block readBlock(Element& piece) {
    if (piece.tag == "box") {
        const Rect box{piece.requireNumber("x"), piece.requireNumber("y"), piece.requireNumber("width"),
                       piece.requireNumber("height")};
        return {box.centre(), box.width, box.height};
    }
    if (piece.tag == "disc") {
        const double diameter = 2 * piece.requireNumber("radius");
        return {{piece.requireNumber("x"), piece.requireNumber("y")}, diameter, diameter, 0, true};
    }
    if (piece.tag != "slope") throw Error(fmt::format("<{}> is not a box, a slope or a disc", piece.tag));
    const Point from{piece.requireNumber("x1"), piece.requireNumber("y1")};
    // The order of the ends decides on which side the depth lies. From (0,0) to (100,0) with depth
    // 20 the centre is (50,10); with the ends swapped the rotation is 180 and the centre (50,-10).
    const Point along = Point{piece.requireNumber("x2"), piece.requireNumber("y2")} - from;
    const double length = std::hypot(along.x, along.y);
    const double depth = piece.requireNumber("depth");
    const double rotation = toDegrees(std::atan2(along.y, along.x));
    return {Matrix::placement(from, rotation, 1, 1).apply(Point{length / 2, depth / 2}), length, depth, rotation};
}

GroundArtwork::Piece outlineOf(const Block& block) {
    // The corners below are those of a shape reaching from -1 to 1, hence the scaling by half the
    // size.
    const Matrix placed = Matrix::placement(block.centre, block.rotation, block.width / 2, block.height / 2);
    GroundArtwork::Piece piece{{}, block.isRound};
    if (block.isRound) {
        // A disc 80 wide has a circumference of about 251, which gives 31 sides. Small discs keep
        // 16 so that they still look round. The caller limits the size first, which keeps the
        // number of sides in bounds.
        const int sides = std::max(16, static_cast<int>(toRadians(180) * block.width / discSideLength));
        for (int side = 0; side < sides; ++side) {
            const double angle = toRadians(360.0 * side / sides);
            piece.corners.push_back(placed.apply(Point{std::cos(angle), std::sin(angle)}));
        }
    } else {
        for (const Point corner : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            piece.corners.push_back(placed.apply(corner));
    }
    return piece;
}

GroundArtwork::Style readStyle(Element& element, Sheets& sheets) {
    const auto trim = [&](const char* attribute) -> std::shared_ptr<const Artwork> {
        const auto reference = element.take(attribute);
        if (!reference) return nullptr;
        auto picture = sheets.picture(element.pictureName(*reference));
        // Its tile is drawn a whole number of pixels wide, and as high as it reaches.
        const Rect tile = picture->bounds();
        // The edges are measured from the origin, so a small tile that lies far out is refused
        // too.
        if (tile.width < 1 ||
            std::max({std::abs(tile.x), std::abs(tile.y), tile.right(), tile.bottom()}) > farthestGround) {
            throw Error(fmt::format("the trim '{}' is less than a pixel wide, or reaches more than {} pixels out",
                                    *reference, farthestGround));
        }
        return picture;
    };
    std::vector<std::string> paints{element.require("fill")};
    if (const auto texture = element.take("texture")) paints.push_back(*texture);

    // The paints and the source are copied because this is called again after the style element is
    // gone. The sheets and the source's file are only referred to and must outlive the picture.
    const auto makeDocument = [&sheets, paints, source = element.source](const Rect& area) {
        std::string xml = "<g>";
        for (const std::string& paint : paints) {
            xml += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='{}'/>", area.x, area.y, area.width,
                               area.height, paint);
        }
        const XmlFile file("", source.locate(), xml + "</g>");
        return sheets.compose({&file, file.root()}, source.file->name(), area);
    };
    makeDocument({0, 0, 1, 1}); // A paint that does not exist is reported now, not when the ground is first seen.

    GroundArtwork::Style style{trim("floor"),
                               trim("ceiling"),
                               trim("wall"),
                               element.takeNumber("corner").value_or(0),
                               Color::parse(element.take("outline").value_or("#1b1440")),
                               [makeDocument](const Rect& area) {
                                   return std::make_shared<Picture>(area, [=] { return makeDocument(area); });
                               }};
    // The name is not used here, but finish would reject it if it were left.
    element.take("name");
    element.finish();
    return style;
}

} // namespace

// Both elements are taken by value because reading uses them up. A ground without pieces gives no
// bodies, yet its style is still checked.
Ground readGround(Element ground, Element style, pugi::xml_node bodySymbols, Sheets& sheets) {
    Ground result;
    std::vector<GroundArtwork::Piece> pieces;
    for (Element& piece : ground.children) {
        const Block block = blaming(piece, [&] { return readBlock(piece); });
        if (block.width <= 0 || block.height <= 0) piece.fail("a piece of ground needs an area");
        // Half the diagonal covers the piece at any rotation, so the test is slightly strict: a 20
        // by 20 box centred at (9990,0) reaches 10004.1 and is refused, though its edge is at
        // 10000. The negated comparison also refuses a reach that is NaN.
        const double reach =
            std::max(std::abs(block.centre.x), std::abs(block.centre.y)) + std::hypot(block.width, block.height) / 2;
        if (!(reach <= farthestGround)) {
            piece.fail(fmt::format("a piece of ground keeps within {} pixels of the stage's corner", farthestGround));
        }
        if (piece.insertion) piece.fail("insert the whole <ground>, not its pieces");
        pieces.push_back(outlineOf(block));

        // A slope uses the box body too, since its rotation is passed along below.
        piece.tag = bodySymbols.attribute(block.isRound ? "disc" : "box").value();
        piece.insertion = ground.insertion;
        // What the ground still carries, such as a handed down "from", goes to each body unless
        // the piece has its own.
        piece.attributes.insert(ground.attributes.begin(), ground.attributes.end());
        // A box at x 10, y 20, 100 wide and 40 high gets x 60 and y 40, its centre. An attribute
        // already there was left over from the piece or came from the ground, as with a rotation
        // on a box, and is refused rather than overwritten.
        for (const auto& [name, value] : {std::pair{"x", block.centre.x},
                                          {"y", block.centre.y},
                                          {"width", block.width},
                                          {"height", block.height},
                                          {"rotation", block.rotation}}) {
            if (!piece.attributes.emplace(name, fmt::format("{}", value)).second)
                piece.fail(fmt::format("ground does not know '{}'", name));
        }
        result.bodies.push_back(std::move(piece));
    }
    result.picture =
        std::make_shared<GroundArtwork>(std::move(pieces), blaming(style, [&] { return readStyle(style, sheets); }));
    return result;
}

} // namespace rt
