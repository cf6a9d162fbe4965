/*
 * Draws a world's bodies and joints as outlines, for seeing what the physics works with.
 * `World::debugDraw` walks the live Box2D objects and hands each to a `Plotter`, which turns world
 * metres into pixels and adds lines, circles and polygons to the given `Shape`. It only adds, so
 * what the shape already holds stays.
 */
#include "runtime/display/Shape.h"
#include "runtime/physics/Native.h"
#include "runtime/physics/World.h"

namespace rt {

namespace {

constexpr std::uint32_t sensorColor = 0xFFE14D;
constexpr std::uint32_t staticColor = 0x5CFF7A;
constexpr std::uint32_t kinematicColor = 0x5CB8FF;
constexpr std::uint32_t dynamicColor = 0xFF5C8A;
constexpr Pen jointPen{.line = Color::rgb(0xFFFFFF)};
// In pixels, so anchors keep their size whatever the scale.
constexpr double anchorRadius = 3;

Pen penFor(const b2Fixture& fixture) {
    const b2BodyType type = fixture.GetBody()->GetType();
    const std::uint32_t solid = type == b2_staticBody      ? staticColor
                                : type == b2_kinematicBody ? kinematicColor
                                                           : dynamicColor;
    // Being a sensor outranks the motion: a static sensor gets the sensor colour.
    const std::uint32_t color = fixture.IsSensor() ? sensorColor : solid;
    return {.fill = Color::rgb(color, 0.15), .line = Color::rgb(color)};
}

/// Draws Box2D's objects into a shape.
struct Plotter {
    Shape& shape;
    double scale;

    // At a scale of 30, the point (2, 1.5) lands on (60, 45); neither axis is flipped.
    Point pixels(b2Vec2 point) const { return {point.x * scale, point.y * scale}; }

    void draw(const b2Fixture& fixture) const {
        const b2Body& body = *fixture.GetBody();
        const Pen pen = penFor(fixture);
        if (fixture.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
            const Point centre = pixels(body.GetWorldPoint(circle.m_p));
            shape.drawCircle(centre, circle.m_radius * scale, pen);
            // A spoke along the body's own x axis, without which a circle's angle would not show.
            shape.drawLine(centre, pixels(body.GetWorldPoint(circle.m_p + b2Vec2(circle.m_radius, 0))),
                           {.line = pen.line});
            return;
        }
        // The cast holds because `World` makes its fixtures from boxes and circles alone, and
        // circles have returned above.
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        std::vector<Point> corners;
        for (int i = 0; i < polygon.m_count; ++i) corners.push_back(pixels(body.GetWorldPoint(polygon.m_vertices[i])));
        shape.drawPolygon(std::move(corners), pen);
    }

    void draw(const b2Joint& joint) const {
        const Point first = pixels(joint.GetAnchorA());
        const Point second = pixels(joint.GetAnchorB());
        shape.drawLine(first, second, jointPen);
        shape.drawCircle(first, anchorRadius, jointPen);
        shape.drawCircle(second, anchorRadius, jointPen);
    }
};

} // namespace

void World::debugDraw(Shape& shape, double pixelsPerMetre) const {
    const Plotter plotter{shape, pixelsPerMetre};
    for (const auto& body : bodies_) {
        for (const auto* fixture = body->native_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            plotter.draw(*fixture);
        }
    }
    // Destroyed joints leave `joints_` at once, so `native_` is set here, as it is for the bodies
    // above.
    for (const auto& joint : joints_) plotter.draw(*joint->native_);
}

} // namespace rt
