#include "game/levels/special/parts/Doors.h"

namespace game {

void addWallButton(BasicSpecialLevel& script, const rt::ClipPtr& button, GameLevel::Names doors,
                   GameLevel::Names lamps) {
    script.onPress(button, [&script, doors = std::move(doors), lamps = std::move(lamps)] {
        script.level->onActivateMovingBody(doors);
        script.level->onTreadLightButtonPress(lamps);
    });
}

void closeTubeMouth(BasicSpecialLevel& script, std::string_view doorBody) {
    script.clip("mouthTube")->gotoAndPlay(1);
    script.body(doorBody)->setSensor(false);
}

} // namespace game
