/*
 * Plays the tube's closing clip and makes its door body solid.
 */
#include "game/levels/special/parts/Doors.h"

namespace game {

void closeTubeMouth(BasicSpecialLevel& script, std::string_view doorBody) {
    script.clip("mouthTube")->gotoAndPlay(1);
    script.body(doorBody)->setSensor(false);
}

} // namespace game
