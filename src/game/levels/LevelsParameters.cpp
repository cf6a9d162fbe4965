/*
 * Fills the table of layouts, in which a name's position is its level number: 0 is "Empty", 1
 * "LevelSpace_First" and 25 "LevelSpace_Boss". Moving an entry therefore renumbers levels.
 * Renaming one also changes the script that `GameLevel` looks for, and "LevelSpace_RocketFly" is
 * compared by name in `checkFlyOutBodies`.
 */
#include "game/levels/LevelsParameters.h"

namespace game {

void LevelsParameters::init() {
    levelsArr = {
        "Empty",
        "LevelSpace_First",
        "LevelSpace_Second",
        "LevelSpace_Third",
        "LevelSpace_RocketLaunch",
        "LevelSpace_RocketFly",
        "LevelSpace_RocketLanding",
        "LevelSpace_2ForceFieldsForAngryAliens",
        "LevelSpace_DragPlatformTutorial",
        "LevelSpace_Teleport4",
        "LevelSpace_3ButtonOnTheCeiling",
        "LevelSpace_KindAlien3Gates",
        "LevelSpace_FlyingAngryAlienAndDragPlatform",
        "LevelSpace_Teleport1",
        "LevelSpace_AngryAlienOutsmarting",
        "LevelSpace_2FlyingAngryAliens",
        "LevelSpace_HiddenZorvoGravityTutorial",
        "LevelSpace_DragPlatform",
        "LevelSpace_Conveyor",
        "LevelSpace_AngryAliens",
        "LevelSpace_CatchingZorvo",
        "LevelSpace_Teleport2",
        "LevelSpace_2Lasers",
        "LevelSpace_XLaser",
        "LevelSpace_Ant",
        "LevelSpace_Boss",
    };
}

} // namespace game
