/*
 * Builds physics bodies from descriptions in pixels and degrees, and answers simple questions
 * about bodies and joints. A body of one shape goes the same way as a compound one, with its own
 * description as the single part. The picture is placed first, then each part becomes a fixture in
 * metres and radians, and the world makes the body from them.
 */
#include "game/utils/zRigixUtilities.h"

#include "game/levels/GameLevel.h"

#include <algorithm>

namespace game::zRigixUtilities {
namespace {

rt::Fixture fixtureOf(const BodyDescription& part) {
    rt::Fixture fixture{.density = part.density,
                        .friction = part.friction,
                        .restitution = part.restitution,
                        .isSensor = part.isSensor,
                        .categoryBits = part.categoryBits,
                        .maskBits = part.maskBits};
    const rt::Vec centre = toMetres(part.position);
    // For a circle the width alone counts, as the diameter: 60 pixels give a radius of 1 metre.
    // Its height and angle are ignored.
    if (part.shapeForm == ShapeForm::circle) {
        fixture.shape = rt::Circle{toMetres(part.width / 2), centre};
    } else {
        fixture.shape = rt::Box{toMetres({part.width, part.height}), centre, rt::toRadians(part.angle)};
    }
    return fixture;
}

void placePicture(const BodyDescription& description) {
    if (!description.userData) return;
    description.userData->setRotation(description.angle);
    description.userData->setPosition(description.position);
    if (!description.userDataParent) return;
    rt::guarded("ОШИБКА zRigixUtilities -> createStandardBodyFromObject     userData не добавлено",
                [&] { description.userDataParent->addChild(description.userData); });
}

} // namespace

Body createStandardBodyFromObject(rt::World& world, const BodyDescription& description) {
    // The body itself carries the position and the angle, so its one part has to lie unturned at
    // the body's origin. Otherwise both would be applied twice.
    BodyDescription shape = description;
    shape.position = {};
    shape.angle = 0;
    return createCompoundBody(world, description, {shape});
}

Body createCompoundBody(rt::World& world, const BodyDescription& description,
                        const std::vector<BodyDescription>& parts) {
    placePicture(description);
    std::vector<rt::Fixture> fixtures;
    std::ranges::transform(parts, std::back_inserter(fixtures), fixtureOf);

    Body body;
    rt::guarded("ОШИБКА zRigixUtilities -> createStandardBodyFromObject    тело не создано", [&] {
        body = world.createBody<PhysicsBodyExtension>({.motion = description.type,
                                                       .position = toMetres(description.position),
                                                       .angle = rt::toRadians(description.angle),
                                                       .fixedRotation = description.fixedRotation,
                                                       .isBullet = description.isBullet},
                                                      fixtures);
        // Reached once the world has made the body; if that throws, the handle is still empty and
        // is returned so.
        body->name = description.name;
        body->bodyType = description.bodyType;
        body->mouseDrag = description.mouseDrag;
        body->userData = description.userData;
    });
    return body;
}

Body getBodyAtPoint(const rt::World& world, rt::Point point, bool includeStatic) {
    // The first match wins, so the order in which the world lists the bodies decides which one is
    // found.
    for (const auto& body : world.bodiesAt(toMetres(point))) {
        if (includeStatic || body->motion() != rt::Motion::fixed) return body.as<PhysicsBodyExtension>();
    }
    return {};
}

bool checkHitTwoBodies(const Body& bodyA, const Body& bodyB) {
    // An empty handle on either side gives false before any contacts are asked for.
    return bodyA && bodyB &&
           std::ranges::count(bodyA->contacts(), rt::Handle<rt::Body>(bodyB), &rt::Contact::other) > 0;
}

Joint createRevJointWithPos(GameLevel& level, rt::Vec anchor, const Body& bodyA, const Body& bodyB) {
    return level.m_world->createRevoluteJoint(bodyA, bodyB, anchor);
}

void destroyJoint(GameLevel& level, const Joint& joint) {
    if (joint) level.m_world->destroyJoint(joint);
}

} // namespace game::zRigixUtilities
