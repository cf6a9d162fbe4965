/*
 * Checks the scripted devices of levels 11 and 24 where timing or order matters. The tests reach
 * clips, bodies and doors by name through the level's special script, and then compare what is
 * shown with the state of the physics bodies.
 */
#include "game/general/QX_Mechanism/QX_ComponentDoor.h"
#include "game/levels/BasicSpecialLevel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using RollingCreatures = tests::GameTest;

constexpr int gatesLevel = 11;
constexpr int antLevel = 24;

TEST_F(RollingCreatures, ThePlatformsPicturesReachTheirBodiesAfterQuickPresses) {
    BasicSpecialLevel& script = *startLevel(antLevel).specialLevel;
    const ScriptFunction onAntPress = script.function("onAntPress");
    // Uneven gaps, so that slides cut short at different points cannot cancel each other out.
    for (const int gap : {5, 6, 20}) {
        // Two presses without a step between them, so the second arrives before the first slide
        // has moved at all.
        onAntPress(0);
        onAntPress(0);
        step(gap);
    }

    const rt::ClipPtr lower = script.clip("downDragPlatform");
    EXPECT_FALSE(script.body("upPlatform")->isSensor());
    EXPECT_NEAR(script.clip("upDragPlatform")->x(), script.body("upPlatform")->pixelPosition().x, 0.1);
    EXPECT_TRUE(script.body("downPlatform")->isSensor());
    // The lower picture is matched by its right edge, x plus width, whereas the upper one is
    // matched by its x.
    EXPECT_NEAR(lower->x() + lower->width(), script.body("downPlatform")->pixelPosition().x, 0.1);
}

TEST_F(RollingCreatures, TheFarScannerOpensTheFirstGateWhenItIsReachedFirst) {
    BasicSpecialLevel& script = *startLevel(gatesLevel).specialLevel;
    click("btnGravity/touch");
    click("buttonAlien");
    step(200);
    click("btnGravity/touch");

    ASSERT_TRUE(stepUntil([&] { return script.device<QX_ComponentDoor>("compDoor1").isOpenDoor(); }));
    EXPECT_FALSE(script.device<QX_ComponentDoor>("compDoor2").isOpenDoor());
    // Only the first scanner's beam has lost its deadly type; the second still kills, just as its
    // door is still shut.
    EXPECT_EQ(script.body("scanner1LazerBody")->bodyType, tags::none);
    EXPECT_EQ(script.body("scanner2LazerBody")->bodyType, tags::yellowKill);
}

TEST_F(RollingCreatures, TheFlowersStarCanBeTakenOnlyWhileItIsOpen) {
    BasicSpecialLevel& script = *startLevel(gatesLevel).specialLevel;
    const rt::Point flower = script.clip("flowerMc")->position();
    click(flower);
    step(100);
    // The same point is clicked three times. This second click comes too late for the first
    // opening and takes nothing; the one 30 frames after it finds the flower open.
    click(flower);
    EXPECT_FALSE(script.iStarCollected("star1"));
    step(30);
    click(flower);
    EXPECT_TRUE(script.iStarCollected("star1"));
}

} // namespace
} // namespace game
