/*
 * Checks the physics world through handles to its bodies and joints. A handle whose body or joint
 * is gone turns false and ignores orders, and a body's still tells its last position, while
 * building a joint on it throws. The world sits in an optional so that a test can end it before
 * the handles go.
 */
#include "runtime/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::Motion;

class PhysicsTest : public testing::Test {
protected:
    rt::Handle<rt::Body> box(Motion motion, rt::Vec position, rt::Vec size = {1, 1}) {
        return world->createBody({.motion = motion, .position = position}, {{.shape = rt::Box{size}}});
    }
    void step(int steps) {
        for (int done = 0; done < steps; ++done) world->step(1.0 / 30, 10, 10);
    }

    std::optional<rt::World> world{std::in_place, rt::Vec{0, 3}};
};

TEST_F(PhysicsTest, ADestroyedBodyTakesItsJointsAndIgnoresWhatItIsTold) {
    const auto post = box(Motion::fixed, {0, 0});
    const auto sign = box(Motion::dynamic, {2, 1});
    const auto hinge = world->createRevoluteJoint(post, sign, {0, 0});
    const auto drag = world->createMouseJoint(sign, {2, 1}, 100);

    world->destroyBody(sign);
    EXPECT_FALSE(sign || hinge || drag);
    EXPECT_TRUE(post->joints().empty());

    // None of these may move the dead body or bring it back; the step shows that the world still
    // runs afterwards.
    sign->setPosition({9, 9});
    sign->setMotion(Motion::dynamic);
    hinge->setMotor(rt::Motor{1, 1});
    drag->setTarget({5, 5});
    world->destroyJoint(hinge);
    world->destroyBody(sign);
    step(1);
    EXPECT_EQ(sign->position(), (rt::Vec{2, 1}));
    EXPECT_THROW(world->createRevoluteJoint(post, sign, {}), rt::Error);
    // A handle that never had a body has no last state to give, so it throws where a dead one
    // answers.
    EXPECT_THROW(rt::Handle<rt::Body>()->position(), rt::Error);
}

TEST_F(PhysicsTest, HandlesOutliveTheirWorld) {
    const auto body = box(Motion::dynamic, {1, 2});
    const auto joint = world->createMouseJoint(body, {1, 2}, 100);
    world.reset();
    EXPECT_FALSE(body || joint);
    EXPECT_EQ(body->position(), (rt::Vec{1, 2}));
    EXPECT_TRUE(body->contacts().empty());
}

TEST_F(PhysicsTest, BodiesMayBeChangedAndDestroyedWhileTheirContactsAreWalked) {
    const auto floor = box(Motion::fixed, {0, 1}, {20, 1});
    for (const double x : {-3, 0, 3}) box(Motion::dynamic, {x, 0});
    step(5);

    const auto contacts = floor->contacts();
    ASSERT_EQ(contacts.size(), 3U);
    // The floor is destroyed in the first pass and again, to no effect, in the next two. The list
    // keeps what it held when it was asked for, so isTouching stays true.
    for (const auto& contact : contacts) {
        contact.other->setMotion(Motion::fixed);
        world->destroyBody(floor);
        EXPECT_TRUE(contact.isTouching);
    }
    EXPECT_EQ(world->bodies().size(), 3U);
}

TEST_F(PhysicsTest, RefusesWhatCannotBeSimulated) {
    const auto body = box(Motion::dynamic, {0, 0});
    EXPECT_THROW(box(Motion::dynamic, {0, 0}, {0, 1}), rt::Error);
    EXPECT_THROW(box(Motion::dynamic, {std::nan(""), 0}), rt::Error);
    EXPECT_THROW(body->setLinearVelocity({INFINITY, 0}), rt::Error);
    EXPECT_THROW(world->createRevoluteJoint(body, body, {}), rt::Error);
    world->rayCast({1, 1}, {1, 1}, [](const rt::RayHit&) {
        ADD_FAILURE() << "a ray of no length has hit something";
        return 1.0;
    });
    // The refused boxes must leave nothing behind in the world.
    EXPECT_EQ(world->bodies().size(), 1U);
}

TEST_F(PhysicsTest, ABodyWithoutDensityWeighsAKilogramAndFallsByItsOwnGravity) {
    const auto plain = box(Motion::fixed, {0, 0}, {3, 2});
    const auto light = box(Motion::dynamic, {10, 0});
    plain->setMotion(Motion::dynamic);
    light->setGravity(rt::Vec{0, -1});
    // Thirty steps of 1/30 make one second: the world's gravity of 3 gives a speed of 3, and the
    // body's own -1 replaces it, where adding them would give 2.
    step(30);
    EXPECT_NEAR(plain->mass(), 1, 1e-5);
    EXPECT_NEAR(plain->linearVelocity().y, 3, 1e-4);
    EXPECT_NEAR(light->linearVelocity().y, -1, 1e-4);
}

TEST_F(PhysicsTest, QueriesAnswerInAFixedOrder) {
    const auto near = box(Motion::fixed, {2, 0});
    const auto far = box(Motion::fixed, {8, 0});
    const auto cover = box(Motion::fixed, {8, 0}, {3, 3});
    cover->setSensor(true);

    // Here cover, created after far, comes first. Being a sensor hides it from neither query.
    EXPECT_EQ(world->bodiesAt({8, 0}), (std::vector{cover, far}));
    const auto crossedUpTo = [&](const rt::Handle<rt::Body>& obstacle) {
        std::vector<rt::Handle<rt::Body>> crossed;
        world->rayCast({0, 0}, {20, 0}, [&](const rt::RayHit& hit) {
            crossed.push_back(hit.body);
            // Returning the fraction cuts the ray off at this hit, so what lies beyond is not
            // reported; 1 lets it run its full length. An empty handle matches no hit.
            return hit.body == obstacle ? hit.fraction : 1;
        });
        return crossed;
    };
    EXPECT_EQ(crossedUpTo({}), (std::vector{near, cover, far}));
    EXPECT_EQ(crossedUpTo(cover), (std::vector{near, cover}));
}

} // namespace
