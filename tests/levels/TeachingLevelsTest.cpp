#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "support/GameTest.h"
#include "tools/replay/ReplayPlayer.h"
#include "tools/replay/Solutions.h"

namespace tools {
namespace {

/// Each lesson is needed: the level's solution without the line that applies it goes wrong.
class TeachingLevels : public testing::Test {
protected:
    static Replay solutionWithout(int number, std::string_view action) {
        Replay replay = loadReplay(solutionFile({number, false}));
        EXPECT_EQ(std::erase_if(replay.lines, [&](const ReplayLine& line) { return line.text == action; }), 1U);
        return replay;
    }

    const ReplaySetup setup{tests::sharedLibrary(), tests::defaultSettings()};
};

TEST_F(TeachingLevels, TheShutterGuardsTheStarThatLiftsTheGate) {
    const std::string clickOnStar = "click 594 196";
    Replay replay = solutionWithout(1, clickOnStar);
    replay.lines.insert(replay.lines.begin(), parseAction(0, clickOnStar));

    const ReplayResult result = ReplayPlayer(replay, setup).play();
    EXPECT_EQ(result.status.outcome, game::Outcome::running);
    EXPECT_EQ(result.status.stars, 2);
}

TEST_F(TeachingLevels, RollingAcrossTheButtonEndsInTheElectricDoors) {
    EXPECT_EQ(ReplayPlayer(solutionWithout(2, "key space"), setup).play().status.outcome, game::Outcome::dead);
}

TEST_F(TeachingLevels, TheQuickDoorStopsASlowHeroAndHeSaysSo) {
    ReplayPlayer player(solutionWithout(3, "key 2"), setup);
    rt::Scope scope;
    bool isStuck = false;
    runningLevel()->zorvo->gotStuck.connect(scope, [&] { isStuck = true; });

    EXPECT_EQ(player.play().status.outcome, game::Outcome::running);
    EXPECT_TRUE(isStuck);
}

} // namespace
} // namespace tools
