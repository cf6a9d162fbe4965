/*
 * Checks the crane and the star box of level 21 by clicking on them and watching the box's body
 * and the star score.
 */
#include "game/general/interfaces/PanelMenu.h"
#include "game/levels/BasicSpecialLevel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using TeleportLevels = tests::GameTest;

TEST_F(TeleportLevels, TheMagnetLiftsABoxThatIsAlreadyFalling) {
    GameLevel& level = startLevel(21);
    const Body box = level.getBodyByName("boxBody");
    const rt::ClipPtr crane = level.clip("fullMagnetoMc");
    click("leverMagnetoMc");
    // A static body means that the magnet is holding the box.
    ASSERT_TRUE(stepUntil([&] { return box->isStatic(); }, 40));

    click("leverMagnetoMc");
    // Waits until the box has dropped more than 60 pixels below the crane, so that the next click
    // has to catch it in mid-fall.
    ASSERT_TRUE(stepUntil([&] { return box->pixelPosition().y > crane->y() + 60; }, 60));
    click("leverMagnetoMc");
    EXPECT_TRUE(stepUntil([&] { return box->isStatic(); }, 20));
    EXPECT_NEAR(box->pixelPosition().y, crane->y(), 0.1);
}

TEST_F(TeleportLevels, TheBoxDoorsCoverAllOfItsStar) {
    GameLevel& level = startLevel(21);
    const rt::Point box = level.clip("boxMc")->position();
    // Clicks left of the centre, above it and on it; even the last scores nothing, while the next
    // click on the centre does.
    for (const rt::Point beside : {rt::Point{-32, 0}, rt::Point{0, -32}, rt::Point{}}) click(box + beside);
    EXPECT_EQ(PanelMenu::starScore, 0);

    click(box);
    EXPECT_EQ(PanelMenu::starScore, 1);
}

} // namespace
} // namespace game
