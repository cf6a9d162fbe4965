/*
 * Tests the panels around a level: the bar with score, speed and settings during play, the result
 * panel with its advert, the game-over panel and the final screen. The fixture starts a level
 * whose layout cannot end by itself, and win() then ends it on demand with a chosen number of
 * stars. From there the tests count steps, since the result panel fills in its score and starts
 * its advert some frames after it appears. A press and a whole click are kept apart, because some
 * buttons act on the press and others wait for the release.
 */
#include "game/api/VornGamesServices.h"
#include "game/general/GameMechanics.h"
#include "game/general/Zorvo.h"
#include "game/general/interfaces/PanelLevelComplete.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace rt::literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A pen in which the hero is safe for ever.
const std::string pen = R"(<clip>
    <ground style="base"><box x="0" y="410" width="640" height="60"/><box x="300" y="300" width="40" height="110"/></ground>
    <insert group="startTube" x="70" y="410"/>
    <insert group="finishTube" x="570" y="410"/>
</clip>)";

class LevelPanelsTest : public tests::GameTest {
protected:
    // Steps from the end of a level until its advert is running. Tests of the advert stop here to
    // find the buttons blocked.
    static constexpr int advertFrame = 34;

    // The wall at x = 300 stands between the start tube and the finish tube, so the level ends
    // when win() asks for it and not before.
    LevelPanelsTest() { startLayout(pen); }

    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    void win(int stars) {
        PanelMenu::starScore = stars;
        level().flagCompleteLevelDebug = true;
        ASSERT_TRUE(stepUntil([&] { return level().outcome() == Outcome::complete; }, 5));
    }
    // A star that is not lit rests on its first frame.
    int litStars() const {
        return static_cast<int>(std::ranges::count_if(std::array{"star1", "star2", "star3"},
                                                      [&](auto star) { return findClip(star)->currentFrame() > 1; }));
    }
    // Leaves the button held down, so the caller decides whether a release follows.
    void press(std::string_view button) {
        hover(button);
        input.mouseDown();
    }
};

TEST_F(LevelPanelsTest, TheScoreFallsByOneEvery21FramesDownToZero) {
    int& score = level().panelMenu->score;
    step(20);
    EXPECT_EQ(score, 1000);
    step();
    EXPECT_EQ(score, 999);
    // 100 steps have now passed, which hold four full periods of 21, so 1000 has dropped to 996.
    step(79);
    EXPECT_EQ(score, 996);
    score = 1;
    // Four more periods would lead to -3, but the score stops at zero.
    step(100);
    EXPECT_EQ(score, 0);
}

TEST_F(LevelPanelsTest, ButtonsAndKeysChooseTheSpeedUntilTheLevelEnds) {
    const auto zorvo = level().zorvo;
    pressKey('2');
    pressKey('2');
    EXPECT_EQ(zorvo->curSpeedText, Zorvo::Speed::fast);
    // The second press asks for the speed already in use and makes no sound.
    EXPECT_EQ(timesPlayed("SndSpeedFast"), 1);
    click("speedStandardBtn");
    EXPECT_EQ(zorvo->curSpeedText, Zorvo::Speed::standard);

    win(0);
    pressKey('2');
    EXPECT_EQ(zorvo->curSpeedText, Zorvo::Speed::standard);
}

TEST_F(LevelPanelsTest, TheSettingsButtonsWorkButNoLongerRedrawOnceTheLevelHasEnded) {
    const int saves = host.storage.flushCount;
    click("musicBtn");
    EXPECT_EQ(findClip("musicBtn")->currentLabel(), "off");
    EXPECT_EQ(host.storage.flushCount, saves + 1);

    win(0);
    click("musicBtn");
    // The click still switches the music back on, but the button keeps its old label because the
    // bar is no longer redrawn.
    EXPECT_TRUE(GameMechanics::gameData.musicState);
    EXPECT_EQ(findClip("musicBtn")->currentLabel(), "off");
    click("levelsBtn");
    EXPECT_EQ(game->status().screen, Screen::map);
}

TEST_F(LevelPanelsTest, TheResultShowsItsBonusAndItsPictureOnlyWhenTheyAreNew) {
    win(3);
    step(60);
    // A score of 1000 plus 1000 for each of three new stars. The level must therefore be won
    // within its first 20 frames, before the score starts to fall.
    EXPECT_EQ(textOf("scoreTf"), "4000");
    EXPECT_EQ(find("scoreTf")->alpha(), 1);
    EXPECT_EQ(litStars(), 3);
    EXPECT_EQ(findClip("imagesMc/mc")->currentLabel(), "artwork02");
    click("galleryBtn");
    // The gallery was entered from the result panel, so its menu button leads back there, where
    // the restart button is waiting.
    click("menuBtn");

    press("restartBtn");
    input.mouseUp();
    win(1);
    step(60);
    // One star after three is no new star, so no bonus is added. The lit stars show this attempt,
    // not the best one.
    EXPECT_EQ(textOf("scoreTf"), "1000");
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(findClip("imagesMc/mc")->currentLabel(), "pictureClose");
    EXPECT_FALSE(find("galleryBtn"));
}

TEST_F(LevelPanelsTest, TheButtonsWaitForTheAdvert) {
    VornGamesServices::getInstance().script.advert = 20_frames;
    win(0);
    step(advertFrame);
    click(find("levelsMapBtn")->boundsOnStage().centre());
    EXPECT_EQ(game->status().screen, Screen::level);
    // The advert lasts 20 frames, so the buttons are free again after this.
    step(20);
    // No release follows: this button acts as soon as it is pressed.
    press("levelsMapBtn");
    EXPECT_EQ(game->status().screen, Screen::map);
}

TEST_F(LevelPanelsTest, APanelThatWasLeftNeitherStartsAnAdvertNorHearsItsEnd) {
    VornGamesServices::getInstance().script.advert = 20_frames;
    win(0);
    // Holding the panel keeps it alive after the restart, so a start of the advert that is still
    // pending would show up in the log.
    const auto leftEarly = find("nextLevelBtn")->parent()->parent()->shared_from_this();
    pressKey('R');
    step(2 * advertFrame);
    EXPECT_FALSE(host.traceLog.contains("ShowADS"));

    win(0);
    step(advertFrame);
    const auto blocked = find("nextLevelBtn");
    const auto leftDuringAdvert = blocked->parent()->parent()->shared_from_this();
    pressKey('R');
    // Longer than the 20 frames of the advert. Its end must not reach the abandoned panel, whose
    // button therefore stays blocked.
    step(40);
    EXPECT_FALSE(blocked->mouseEnabled);
}

TEST_F(LevelPanelsTest, TheGameOverPanelNeedsAWholeClickAndShowsNoAdvert) {
    const auto panel = std::make_shared<PanelLevelComplete>();
    panel->init({.typePanel = PanelLevelComplete::Type::gameOver});
    panel->show();
    // Well past advertFrame, so an advert would have started by now.
    step(100);
    EXPECT_FALSE(find("scoreTf"));
    EXPECT_FALSE(host.traceLog.contains("ShowADS"));
    click("seeSolutionBtn");
    EXPECT_THAT(host.links.opened, ElementsAre(HasSubstr("in_game_over_panel")));

    press("tryAgainBtn");
    EXPECT_TRUE(panel->isOnStage());
    input.mouseUp();
    EXPECT_FALSE(panel->isOnStage());
    EXPECT_TRUE(GameMechanics::isLevelRestarted);
}

TEST_F(LevelPanelsTest, TheFinalScreenShowsTheTotalAndLeadsToTheMenu) {
    startLayout(pen, GameMechanics::LEVELS_QUANTITY);
    win(2);
    EXPECT_EQ(Sounds::currentMusic(), "MusicFinal");
    step(400);
    // The final screen adds up 1000 for the score and 2000 for two new stars.
    EXPECT_EQ(textOf("totalScoreTf"), "3000");
    click("play2Mc");
    EXPECT_THAT(host.links.opened, ElementsAre(HasSubstr("play_glimp_zorvo_2_game_completed")));
    click("menuBtn");
    EXPECT_EQ(game->status().screen, Screen::menu);
    EXPECT_EQ(Sounds::currentMusic(), "MusicGame");
}

} // namespace
} // namespace game
