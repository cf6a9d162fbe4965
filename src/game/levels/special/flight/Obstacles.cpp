/*
 * Keeps a record of each obstacle found by name, and attaches its clip once the rocket is within a
 * stage height of its place in the layout. The constructor fills the list and takes the clips out
 * of the level. After that, follow attaches obstacles, starts their drift and discards those left
 * behind, while release sets a comet going when given its detector. Both attach through show,
 * which also ties the clip to its body.
 */
#include "game/levels/special/flight/Obstacles.h"

#include "game/general/sounds/Sounds.h"
#include "runtime/Engine.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr double reach = rt::Stage::area.height;
/// In metres a second.
constexpr double COMET_SPEED = 2.8;
constexpr rt::Vec meteorDrift{0, -0.7};

/// The seconds until a comet is heard, by its place among the obstacles. At other places it is silent.
std::optional<double> roarDelay(std::ptrdiff_t place) {
    // Places count from 0 across all three kinds, so adding or reordering obstacles in the layout
    // hands these delays to others.
    switch (place) {
    case 1:
    case 11: return 0.2;
    case 3: return 0.6;
    case 9: return 1;
    default: return {};
    }
}

} // namespace

Obstacles::Obstacles(GameLevel& level) : level_(level) {
    // Walks a copy, because removeChild below changes the level's own list.
    for (const auto& child : std::vector(level.children())) {
        const std::optional<Kind> kind = kindNamed(child->name);
        if (!kind) continue;
        arrObject.push_back({.kind = *kind,
                             .y = child->y(),
                             .mc = child,
                             .body = level.getBodyByName(child->name + "_body"),
                             .detector = level.getBodyByName(child->name + "_detector")});
        level.removeChild(*child);
    }
}

std::optional<Obstacles::Kind> Obstacles::kindNamed(std::string_view name) {
    if (name.find("sputnikMc") != name.npos) return Kind::satellite;
    if (name.find("cometMc") != name.npos) return Kind::comet;
    if (name.find("meteorMc") != name.npos) return Kind::meteor;
    return {};
}

void Obstacles::follow(double rocketY) {
    for (Record& obstacle : arrObject) {
        if (std::abs(obstacle.y - rocketY) < reach) {
            approach(obstacle);
        } else if (obstacle.y - rocketY > reach && obstacle.mc->parent()) {
            level_.removeChild(*obstacle.mc);
            if (obstacle.body) level_.m_world->destroyBody(obstacle.body);
        }
    }
}

void Obstacles::approach(Record& obstacle) {
    if (!obstacle.mc->parent()) {
        show(obstacle);
        // A comet is only shown here; its speed comes from release.
        if (obstacle.body && obstacle.kind != Kind::comet) {
            obstacle.body->setAngularVelocity(rt::engine().random().between(-1, 1) == 1 ? 1 : -1);
            obstacle.body->setLinearVelocity(meteorDrift);
        }
    }
    if (obstacle.kind == Kind::satellite && !std::exchange(obstacle.playSound, true)) {
        Sounds::playSound("SndSpace_elektro_zamikanie_6", 0.3, 0.3);
    }
}

void Obstacles::show(const Record& obstacle) {
    level_.addChild(obstacle.mc);
    if (obstacle.body) obstacle.body->userData = obstacle.mc;
}

void Obstacles::release(const Body& detector) {
    const auto comet = std::ranges::find(arrObject, detector, &Record::detector);
    if (comet == arrObject.end() || !comet->body) return;
    comet->body->setLinearVelocity({0, COMET_SPEED});
    show(*comet);
    // The exchange marks the sound as played while testing it, so a second call for the same
    // detector sets the speed again without a second roar.
    if (comet->kind != Kind::comet || std::exchange(comet->playSound, true)) return;
    if (const auto delay = roarDelay(comet - arrObject.begin())) {
        Sounds::playSound("SndSpace_ognenny_meteorit", 0.6, *delay);
    }
}

} // namespace game
