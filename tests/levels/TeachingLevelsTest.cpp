/*
 * Takes one action out of the solutions of levels 1 to 3 and checks the particular way in which
 * each then goes wrong: a star missed, a death, or a hero who is stuck.
 */
#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "support/Replays.h"

namespace tools {
namespace {

/// Each lesson is needed: the level's solution without the line that applies it goes wrong.
Replay solutionWithout(int number, std::string_view action) {
    Replay replay = tests::solution({number});
    // Exactly one line has to match, so that a solution whose text has changed fails here instead
    // of being played in full.
    EXPECT_EQ(std::erase_if(replay.lines, [&](const ReplayLine& line) { return line.text == action; }), 1U);
    return replay;
}

TEST(TeachingLevels, TheShutterGuardsTheStarThatLiftsTheGate) {
    const std::string clickOnStar = "click 594 196";
    Replay replay = solutionWithout(1, clickOnStar);
    // Frame 0 goes in front to keep the lines in order of their frames.
    replay.lines.insert(replay.lines.begin(), parseAction(0, clickOnStar));

    const ReplayResult result = tests::play(replay);
    EXPECT_EQ(result.status.outcome, game::Outcome::running);
    EXPECT_EQ(result.status.stars, 2);
}

TEST(TeachingLevels, RollingAcrossTheButtonEndsInTheElectricDoors) {
    EXPECT_EQ(tests::play(solutionWithout(2, "key space")).status.outcome, game::Outcome::dead);
}

TEST(TeachingLevels, TheQuickDoorStopsASlowHeroAndHeSaysSo) {
    ReplayPlayer player(solutionWithout(3, "key 2"), tests::replaySetup());
    rt::Scope scope;
    bool isStuck = false;
    // The level is already running once the player is built, so the signal can be connected before
    // the first frame is played.
    runningLevel()->zorvo->gotStuck.connect(scope, [&] { isStuck = true; });

    EXPECT_EQ(player.play().status.outcome, game::Outcome::running);
    EXPECT_TRUE(isStuck);
}

} // namespace
} // namespace tools
