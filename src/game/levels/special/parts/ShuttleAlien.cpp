/*
 * Starts an alien's patrol towards a marker body and ties its body to its picture.
 */
#include "game/levels/special/parts/ShuttleAlien.h"

namespace game {

QX_AlienAngry& addShuttleAlien(BasicSpecialLevel& script, std::string_view name, const Shuttle& shuttle) {
    auto& alien = script.device<QX_AlienAngry>(name);
    const rt::Point farEnd = script.body(shuttle.farEnd)->pixelPosition();
    // Only the coordinate along the patrol's axis counts; the marker may be off the line.
    const double finish = shuttle.kind == QX_AlienAngry::Axis::horizontal ? farEnd.x : farEnd.y;
    alien.setShuttle(true);
    alien.moveShuttle({finish, shuttle.time, shuttle.delay, shuttle.kind});
    script.addObjectFollower(alien.alienMc, alien.alienBody, false, alien.name);
    return alien;
}

} // namespace game
