/*
 * Checks the level map against the record of results. The fixture opens the map from the main
 * menu, and results are reported through GameMechanics while another screen is showing, so the map
 * has to be up to date when it comes back. Buttons are judged by their labels, the counters by
 * their text.
 */
#include "game/general/GameMechanics.h"
#include "support/GameTest.h"

namespace game {
namespace {

class LevelsMapTest : public tests::GameTest {
protected:
    LevelsMapTest() { shell().gotoMapFromMainMenu(); }
};

TEST_F(LevelsMapTest, AResultOpensTheNextLevelAndFillsTheCountersWhileTheMapIsHidden) {
    EXPECT_EQ(textOf("starScoreField"), "0 / 75");
    EXPECT_EQ(findClip("levelButton_2")->currentLabel(), "blocked");

    click("menuBtn");
    GameMechanics::levelComplete({640, 1, 2});
    shell().gotoMapFromMainMenu();

    // The total is the level score of 640 plus 1000 for each of two new stars.
    EXPECT_EQ(textOf("totalScoreTf"), "2640");
    EXPECT_EQ(textOf("starScoreField"), "2 / 75");
    // The first frame shows no stars, so two stars are frame 3.
    EXPECT_EQ(findClip("levelButton_1/starsPanel")->currentFrame(), 3);
    EXPECT_EQ(findClip("levelButton_2")->currentLabel(), "open");
    EXPECT_EQ(findClip("levelButton_3")->currentLabel(), "blocked");
}

TEST_F(LevelsMapTest, OnlyAnOpenLevelAnswersThePointer) {
    startLayout(R"(<clip><zZorvo x="100" y="100"/></clip>)");
    // Returning from a level without a result must leave the locks as they were.
    shell().backToMapFromLevel();
    for (int number = 2; number <= GameMechanics::LEVELS_QUANTITY; ++number) {
        const std::string button = fmt::format("levelButton_{}", number);
        click(button);
        EXPECT_EQ(findClip(button)->currentLabel(), "blocked");
        EXPECT_EQ(textOf(button + "/levelNumberTf"), std::to_string(number));
        EXPECT_FALSE(input.showsHandCursor());
    }

    const auto first = findClip("levelButton_1");
    hover(*first);
    EXPECT_EQ(first->currentLabel(), "over");
    EXPECT_TRUE(input.showsHandCursor());
    click(*first);
    step();
    EXPECT_EQ(game->status().level, 1);
    // The pointer never left the button, yet it must not still be marked as hovered when the map
    // is shown again.
    EXPECT_EQ(first->currentLabel(), "open");
}

} // namespace
} // namespace game
