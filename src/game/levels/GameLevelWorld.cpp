/*
 * Steps the physics, applies gravity and removes bodies that fly out. Each call of
 * `updateRigixWorld` handles the pointer, gives each body its gravity, makes one step, and then
 * moves the pictures and damps the rise. The level's gravity is a single vector that bodies hold
 * jointly, so changing it in place reaches them all, while a mirrored body has its own and is
 * turned separately.
 */
#include "game/levels/GameLevel.h"

#include "game/general/GameMechanics.h"
#include "game/general/sounds/Sounds.h"

namespace game {
namespace {

/// A step is longer than a frame: the world's time runs at four thirds of the player's.
constexpr double m_timeStep = 1.0 / 30;
constexpr int m_velocityIterations = 10;
constexpr int m_positionIterations = 10;
/// The speed that a body loses in each step in which it moves against the level's gravity.
constexpr double risingDamping = 0.07;
/// Beyond these, in metres, a moving body is removed.
constexpr rt::Vec areaMin{-10, -10};
constexpr rt::Vec areaMax{30, 20};
constexpr std::string_view scrollingLevel = "LevelSpace_RocketFly";

void movePictureTo(const PhysicsBodyExtension& body) {
    if (!body.userData) return;
    body.userData->setPosition(body.pixelPosition());
    if (body.rotateUserData) body.userData->setRotation(rt::toDegrees(body.angle()));
}

// A negative product means that the body moves against gravity. With gravity 10 and velocity -3,
// the product is -30 and the velocity becomes -2.93; with both signs reversed, 3 becomes 2.93.
// Falling bodies are left alone.
void dampRising(PhysicsBodyExtension& body, rt::Vec gravity) {
    const rt::Vec velocity = body.linearVelocity();
    if (velocity.y * gravity.y >= 0) return;
    body.setLinearVelocity({velocity.x, velocity.y + (gravity.y > 0 ? risingDamping : -risingDamping)});
}

} // namespace

// The result is a copy, so callers may destroy bodies while going through it. It is empty when
// there is no world.
std::vector<Body> GameLevel::bodies() const {
    std::vector<Body> all;
    if (!m_world) return all;
    for (const auto& body : m_world->bodies()) all.push_back(body.as<PhysicsBodyExtension>());
    return all;
}

// An empty name finds nothing, or it would match bodies without a name. Among namesakes the newest
// wins.
Body GameLevel::getBodyByName(std::string_view bodyName) const {
    if (bodyName.empty()) return {};
    for (const auto& body : bodies()) {
        if (body->name == bodyName) return body;
    }
    return {};
}

void GameLevel::destroyBody(const Body& body) {
    if (!body) return;
    if (body->userData) {
        if (!body->userData->parent()) return rt::trace("GAME_LEVEL_>DESTROY_BODY ошибка");
        body->userData->removeFromParent();
        body->userData.reset();
    }
    m_world->destroyBody(body);
}

// Writes into the shared vector and does not replace it, so bodies that already hold it see the
// new value. It runs after the script has started, so a flip made during that start does not last.
void GameLevel::initLevel2() {
    *worldCustomGravity = normalGravity;
    m_world->setGravity(gravity());
    for (const auto& body : bodies()) {
        if (!body->UseWorldCustomGravity()) shareGravityWith(body);
    }
}

void GameLevel::shareGravityWith(const Body& body) {
    body->SetUseWorldCustomGravity(true);
    body->SetCustomGravity(worldCustomGravity);
}

void GameLevel::onGravityButtonPress() {
    GameMechanics::gravityIsFlipped();
    toggleGravity();
    // Chosen after the toggle, so the sound fits the new direction.
    Sounds::playSound(gravity().y < 0 ? "SndSpace_magnitnoe_pole_vkl2" : "SndSpace_magnitnoe_pole_vykl2", 0.8);
    setCustomGravityForAllBodies();
}

void GameLevel::toggleGravity() {
    worldCustomGravity->y = -worldCustomGravity->y;
    m_world->setGravity(gravity());
}

// Bodies that share the level's vector have already turned with it. A mirrored body holds its own:
// when the level goes from 10 to -10, its -10 must become 10 here to stay opposite. Other custom
// gravities are kept.
void GameLevel::setCustomGravityForAllBodies() {
    for (const auto& body : bodies()) {
        if (!body->hasCustomGravity()) {
            shareGravityWith(body);
        } else if (body->UseCustomGravity() && body->GetCustomGravityType() == PhysicsBodyExtension::mirroredGravity) {
            const rt::Vec own = body->GetCustomGravity();
            body->SetCustomGravity(rt::Vec{own.x, -own.y});
        }
    }
}

void GameLevel::updateRigixWorld() {
    setChildIndex(*m_sprite, 1);
    UpdateMouseWorld();
    MouseDrag();

    const auto all = bodies();
    // Set anew before each step, so a flip or a change of a body's own gravity takes effect in the
    // very next one.
    for (const auto& body : all) body->setGravity(body->hasCustomGravity() ? body->GetCustomGravity() : gravity());
    m_world->step(m_timeStep, m_velocityIterations, m_positionIterations);
    for (const auto& body : all) {
        movePictureTo(*body);
        dampRising(*body, gravity());
    }
}

// Static bodies stay wherever they are, and the scrolling level is exempt. The limits themselves
// still count as inside: x = 30 stays, x = 30.5 is removed.
void GameLevel::checkFlyOutBodies() {
    if (levelName == scrollingLevel) return;
    for (const auto& body : bodies()) {
        const rt::Vec at = body->position();
        const bool isOutside = at.x < areaMin.x || at.x > areaMax.x || at.y < areaMin.y || at.y > areaMax.y;
        if (body->isStatic() || !isOutside) continue;
        destroyBody(body);
        rt::trace("----------------Тело вылетело за край экрана");
    }
}

} // namespace game
