/*
 * Turns markers placed in the art into physics bodies. `describe` reads a marker's clip and
 * properties into a description, which a standard body passes straight on. A compound body takes
 * its place and angle from a design clip instead, and collects one description for each box,
 * spring or circle inside it. Describing a marker leaves its clip turned upright, so an angle must
 * be read before that.
 */
#include "game/markup/Bodies.h"

#include "game/utils/zRigixUtilities.h"

#include <cmath>

namespace game::markup {
namespace {

/// Keeps a number that was written exactly from being rounded down for the error of a transform.
constexpr double slack = 1e-6;
/// On a compound body's marker: each part keeps its own value.
constexpr double eachPartsOwn = -1;

double nearestTenth(double degrees) {
    return std::floor(degrees * 10 + 0.5 + slack) / 10;
}

// Any other type, and an empty one, gives a fixed body.
rt::Motion motionNamed(std::string_view type) {
    if (type == "dynamic") return rt::Motion::dynamic;
    return type == "kinematic" ? rt::Motion::kinematic : rt::Motion::fixed;
}

std::uint16_t bits(const Marker& marker, std::string_view property) {
    // Keeps the low 16 bits, so -1 sets them all; an empty property gives 0.
    return static_cast<std::uint16_t>(std::lround(marker.number(property)));
}

/// The description lasts no longer than the marker.
BodyDescription describe(const Marker& marker) {
    rt::Clip& shape = *marker.clip;
    const double angle = nearestTenth(shape.rotation());
    // Width and height are to measure the shape itself and not the bounds of its turned outline.
    // The rotation is not put back.
    shape.setRotation(0);
    const bool isCircle = marker.isA("zCircle");
    // A circle's width is cut to whole pixels: 29.7 gives 29, while 29.9999995 still gives 30
    // thanks to the slack.
    return {.position = shape.position(),
            .shapeForm = isCircle ? ShapeForm::circle : ShapeForm::box,
            .width = isCircle ? std::floor(shape.width() + slack) : shape.width(),
            .height = shape.height(),
            .angle = angle,
            .type = motionNamed(marker.text("type")),
            .name = shape.name,
            .bodyType = marker.text("bodyType"),
            .mouseDrag = marker.flag("mouseDrag"),
            .userData = marker.named<rt::DisplayObject>("userDataMc"),
            .isSensor = marker.flag("isSensor"),
            .isBullet = marker.flag("isBullet"),
            .fixedRotation = marker.flag("fixedRotation"),
            .density = marker.number("density"),
            .friction = marker.number("friction"),
            .restitution = marker.number("restitution"),
            .maskBits = bits(marker, "maskBits"),
            .categoryBits = bits(marker, "categoryBits")};
}

} // namespace

void createStandardBody(rt::World& world, const Marker& marker) {
    zRigixUtilities::createStandardBodyFromObject(world, describe(marker));
}

void createCompoundBody(rt::World& world, const Marker& marker) {
    const rt::ClipPtr design = marker.named("polyShapeMc");
    if (!design) throw rt::Error("the compound body '" + marker.object->name + "' names no design clip");
    BodyDescription whole = describe(marker);
    // The marker supplies the properties, but the parts lie in the design clip, so its place and
    // angle are the ones that count.
    whole.position = design->position();
    whole.angle = nearestTenth(design->rotation());

    std::vector<BodyDescription> parts;
    for (const auto& child : design->children()) {
        // Names in a part's properties are looked up within the design clip, not in the level's
        // layout.
        const Marker piece(child, *design);
        if (!piece.isA("zBox") && !piece.isA("zSpring") && !piece.isA("zCircle")) continue;
        BodyDescription& part = parts.emplace_back(describe(piece));
        for (const auto value :
             {&BodyDescription::density, &BodyDescription::friction, &BodyDescription::restitution}) {
            // With a density of 2 and a friction of -1 on the whole, every part gets density 2 and
            // keeps its own friction. An empty property reads as 0 and so replaces the parts'
            // values.
            if (whole.*value != eachPartsOwn) part.*value = whole.*value;
        }
    }
    zRigixUtilities::createCompoundBody(world, whole, parts);
}

} // namespace game::markup
