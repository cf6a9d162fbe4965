/*
 * Checks the special rules of levels 4, 5 and 6. The rocket flight of level 5 is run as whole
 * replays, while the other two levels are started and stepped by the test itself.
 */
#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "support/Replays.h"

namespace game {
namespace {

using RocketLevels = tests::GameTest;

TEST(RocketFlight, CrashesARocketThatIsNotSteered) {
    // Tries 22 columns, from x 0 to x 630, each with a single mouse move in frame 0.
    for (int x = 0; x < 640; x += 30) {
        const tools::Replay replay{.level = {{5, true}}, .lines = {tools::parseAction(0, fmt::format("move {} 9", x))}};
        EXPECT_EQ(tests::play(replay).status.outcome, Outcome::dead) << "at x " << x;
    }
}

TEST(RocketFlight, NothingCrashesAfterTheFinish) {
    const auto blockTheFinish = [](int, auto) {
        GameLevel& level = *tools::runningLevel();
        const Body probe = level.getBodyByName("rocketDetectBody");
        const Body finish = level.getBodyByName("finishZorvoRocket");
        // Turns the finish into a barrier as soon as the rocket's probe touches it, so a crash
        // check that still ran after the finish would spoil the win.
        if (probe->touches(finish)) finish->bodyType = tags::barrier;
    };
    EXPECT_TRUE(tests::play(tests::solution({5, true}), blockTheFinish).isPerfect());
}

TEST_F(RocketLevels, TheHeroLeavesTheWreckAtTheSpeedChosenDuringTheIntro) {
    constexpr int introFrames = 200;
    // In the rocket, in the air, and while he growls.
    for (const int frame : {30, 100, 140}) {
        Zorvo& hero = *startLevel(6).zorvo;
        step(frame);
        click("speedFastBtn");
        // The steps add up to 200 whichever frame was chosen, as in 30 + 170 or 140 + 60, so the
        // three cases are compared at the same point.
        step(introFrames - frame);
        EXPECT_EQ(hero.curSpeed, 2.4) << "chosen in frame " << frame;
        // The chosen speed must also show in how the body really moves.
        EXPECT_GT(hero.body->linearVelocity().x, 1.5) << "chosen in frame " << frame;
    }
}

TEST_F(RocketLevels, TheShaftTakesEvenAHiddenHeroToTheLaunchWhateverTheGravityDoes) {
    constexpr rt::Point topOfTheShaft{396, 100};
    GameLevel& level = startLevel(4);
    step();
    level.zorvo->hide(true);
    level.zorvo->initPosition(topOfTheShaft);
    // The flips come while he is still on his way, 20 frames apart.
    for (int flip = 0; flip < 3; ++flip) {
        step(20);
        click("btnGravity");
    }
    EXPECT_TRUE(stepUntil([&] { return level.outcome() == Outcome::complete; }));
}

} // namespace
} // namespace game
