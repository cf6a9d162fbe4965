/*
 * Joins bodies at the points where joint markers stand, so the bodies of the level must exist
 * before. Where a body is lacking, a small anchor is created to take its place. Markers are placed
 * in pixels, and the world is asked in metres.
 */
#include "game/markup/Joints.h"

#include "game/utils/zRigixUtilities.h"

#include <algorithm>

namespace game::markup {
namespace {

constexpr double anchorDiameter = 3;
/// Any `motorSpeed` but 0 gives this motor.
constexpr rt::Motor markupMotor{.speed = -0.6, .maxTorque = 5000};

rt::Handle<rt::Body> createAnchor(rt::World& world, rt::Point point) {
    return zRigixUtilities::createStandardBodyFromObject(
        world, {.position = point, .shapeForm = ShapeForm::circle, .width = anchorDiameter});
}

rt::Handle<rt::Body> bodyOrAnchorAt(rt::World& world, rt::Point point) {
    const Body body = zRigixUtilities::getBodyAtPoint(world, point);
    return body ? body : createAnchor(world, point);
}

} // namespace

void createRevoluteJoint(rt::World& world, const Marker& marker) {
    const rt::Point point = marker.object->position();
    const auto under = world.bodiesAt(toMetres(point));
    // A hinge with nothing under it is left out.
    if (under.empty()) return;
    // Only the first two bodies found are hinged; further ones under the point are ignored.
    const auto second = under.size() > 1 ? under[1] : createAnchor(world, point);
    const Joint joint = world.createRevoluteJoint(under[0], second, toMetres(point));
    if (marker.number("motorSpeed") != 0) joint->setMotor(markupMotor);
}

std::vector<int> createDistanceJoints(rt::World& world, const std::vector<Marker>& markers) {
    const auto groupOf = [](const Marker& marker) { return marker.text("groupName"); };
    std::vector<int> depths;
    for (const Marker& first : markers) {
        // Handles each group once, at its first marker. Of three markers in a group, the first and
        // the last are joined and the middle one has no effect.
        if (&*std::ranges::find(markers, groupOf(first), groupOf) != &first) continue;
        const Marker& last = *std::ranges::find(markers.rbegin(), markers.rend(), groupOf(first), groupOf);
        // A marker alone in its group makes no joint.
        if (&last == &first) continue;

        const rt::Point from = first.object->position();
        const rt::Point to = last.object->position();
        const auto firstBody = bodyOrAnchorAt(world, from);
        const auto lastBody = bodyOrAnchorAt(world, to);
        rt::guarded("", [&] {
            world.createDistanceJoint(firstBody, toMetres(from), lastBody, toMetres(to));
            // Reached only once the joint exists, so a creation that throws adds no depth. The
            // larger value counts, but at least -1: 3 and 5 give 5, -4 and -7 give -1.
            depths.push_back(std::max({first.wholeNumber("deep"), last.wholeNumber("deep"), -1}));
        });
    }
    return depths;
}

} // namespace game::markup
