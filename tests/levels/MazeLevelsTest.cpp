/*
 * Drags the hero through the mazes of levels 8 and 17 with the mouse and checks what stops him: an
 * alarm that brings the alien, or a deadly bar. The drag tests begin with startDragging, which
 * leaves the mouse button held, and then move the mouse while frames pass. The last test only
 * clicks on stars.
 */
#include "game/general/Zorvo.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/levels/GameLevel.h"
#include "support/GameTest.h"

#include <cmath>

namespace game {
namespace {

class MazeLevels : public tests::GameTest {
protected:
    /// Waits for the hero to board, and takes hold of him.
    GameLevel& startDragging(int number) {
        GameLevel& level = startLevel(number);
        // A joint on his body is the sign that he has boarded; the wait gives up after 200 frames.
        EXPECT_TRUE(stepUntil([&] { return !level.zorvo->body->joints().empty(); }, 200));
        // Tests call this again while the button is still held from the drag before, so it is
        // released first to make the next mouseDown a new press.
        input.mouseUp();
        input.mouseMove(level.zorvo->body->pixelPosition());
        input.mouseDown();
        return level;
    }

    void dragTo(rt::Point point) {
        input.mouseMove(point);
        // Forty frames give him time to follow before the next corner is set.
        step(40);
    }
};

TEST_F(MazeLevels, NoStraightDragGetsOutAlive) {
    constexpr double farAway = 900;
    for (const int number : {8, 17}) {
        // Steps of 15 degrees make 24 directions, each tried on a newly started level.
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Zorvo& hero = *startDragging(number).zorvo;
            const double angle = rt::toRadians(degrees);
            input.mouseMove(hero.body->pixelPosition() + rt::Point{std::cos(angle), std::sin(angle)} * farAway);
            EXPECT_TRUE(stepUntil([&] { return hero.alarmIsOn || hero.isDead; }, 80))
                << "level " << number << " at " << degrees << " degrees";
        }
    }
}

TEST_F(MazeLevels, ARedLineBringsTheAlien) {
    for (const int number : {8, 17}) {
        GameLevel& level = startDragging(number);
        input.mouseMove({600, level.zorvo->y()});
        rt::Point caughtAt;
        for (int frame = 0; frame < 80 && !level.zorvo->alarmIsOn; ++frame) {
            // Read before the step, so that it ends up as the platform's place just before the
            // frame that raised the alarm.
            caughtAt = level.clip("dragPlatform_Mc")->position();
            step(1);
        }
        ASSERT_TRUE(level.zorvo->alarmIsOn);
        EXPECT_EQ(level.clip("window")->currentFrame(), 2);

        ASSERT_TRUE(stepUntil([&] { return level.zorvo->alpha() == 0; }, 120));
        EXPECT_NEAR(level.clip("alien")->x(), caughtAt.x, 0.1);
        // The alien appears 45 pixels above the place where the platform was caught.
        EXPECT_NEAR(level.clip("alien")->y(), caughtAt.y - 45, 0.1);
        EXPECT_TRUE(stepUntil([&] { return game->status().outcome == Outcome::dead; }, 100));
    }
}

TEST_F(MazeLevels, TheCarrierStopsWhereABarKillsTheHero) {
    GameLevel& level = startDragging(8);
    for (const rt::Point corner : {rt::Point{165, 288}, {62, 288}, {62, 70}}) dragTo(corner);
    ASSERT_TRUE(level.zorvo->isDead);
    EXPECT_FALSE(level.zorvo->alarmIsOn);
    // Had the carrier gone on to the last corner without him, the two heights would have drifted
    // apart.
    EXPECT_NEAR(level.clip("window")->y(), level.zorvo->body->pixelPosition().y, 20);
}

TEST_F(MazeLevels, TheGangplankCannotHoldHimBackWhileTheCarrierCrossesALine) {
    const Zorvo& hero = *startDragging(17).zorvo;
    dragTo({165, 230});
    EXPECT_TRUE(hero.alarmIsOn);
}

TEST_F(MazeLevels, TheKeyholeIsTooNarrow) {
    GameLevel& level = startDragging(8);
    for (const rt::Point corner : {rt::Point{165, 288}, {268, 288}, {268, 408}, {370, 408}}) dragTo(corner);
    // Proves that the way to x 370 is free, so the alarm below can only come from the last leg to
    // 480.
    ASSERT_FALSE(level.zorvo->alarmIsOn);
    dragTo({480, 408});
    EXPECT_TRUE(level.zorvo->alarmIsOn);
}

TEST_F(MazeLevels, TheStarsOfTheSecondMazeWaitForTheirButtons) {
    GameLevel& level = startLevel(17);
    for (const char* star : {"star1", "star2"}) click(level.clip(star)->position());
    click({level.clip("star3")->x(), 0});
    EXPECT_EQ(PanelMenu::starScore, 0);
}

} // namespace
} // namespace game
