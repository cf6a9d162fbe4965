/*
 * Puts every start of every level through the same checks, with each start as a test parameter.
 * The stored solution has to win perfectly as written, with jitter, and with its actions moved. A
 * replay without input, or with one early move, has to leave the hero alive while the player looks
 * around. Checks inside a running level go through runningLevel(), which is usable as soon as a
 * ReplayPlayer has been built.
 */
#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "support/Replays.h"
#include "tools/replay/ActionWindows.h"
#include "tools/replay/Trials.h"

#include <gmock/gmock.h>

namespace tools {

/// Names the tests, as in "Levels/Level.IsWonByItsSolution/05_restarted".
void PrintTo(const LevelStart& start, std::ostream* out) {
    *out << fmt::format("{:02}{}", start.number, start.restarted ? "_restarted" : "");
}

void PrintTo(const ReplayResult& result, std::ostream* out) {
    *out << result.summary();
}

namespace {

// The fewest frames a solution may leave between two presses.
constexpr int quickestHands = 10;
constexpr int humanJitter = 3;
constexpr int jitterSeeds = 8;
// The failure messages call these 120 frames three seconds, which makes 40 frames a second.
constexpr int timeToLook = 120;
/// A hand that is a little slow or a little quick.
constexpr int handsReach = 12;

std::vector<LevelStart> allStarts() {
    std::vector<LevelStart> starts;
    for (int number = 1; number <= levelCount; ++number) {
        starts.push_back({number, false});
        // These levels are also tested from their restarted state, so each of them yields two
        // starts.
        if (number == 5 || number == 6 || number == 25) starts.push_back({number, true});
    }
    return starts;
}

MATCHER(IsPerfect, "is a win with three stars and no errors") {
    // The errors go to the listener so that a failing test prints them beside the summary.
    for (const std::string& error : arg.errors) *result_listener << '\n' << error;
    return arg.isPerfect();
}

class Level : public testing::TestWithParam<LevelStart> {
protected:
    Replay solution() const { return tests::solution(GetParam()); }
    Replay noInput() const { return {.level = GetParam()}; }
};

TEST_P(Level, IsWonByItsSolution) {
    const Replay replay = solution();
    ASSERT_EQ(replay.level, GetParam());

    // Starting at -10 lets a press in frame 0 pass, as 0 - (-10) is just the required 10.
    int lastPress = -quickestHands;
    for (const ReplayLine& line : replay.lines) {
        // Other actions, such as moves, neither need the gap nor count as the last press.
        if (line.action != Action::click && line.action != Action::press && line.action != Action::key) continue;
        EXPECT_GE(line.frame - lastPress, quickestHands)
            << "too soon after the last: " << line.frame << ' ' << line.text;
        EXPECT_FALSE(line.key.modifiers.ctrl) << "a developer's key: " << line.text;
        lastPress = line.frame;
    }

    const ReplayResult result = tests::play(replay);
    EXPECT_THAT(result, IsPerfect());
    EXPECT_EQ(result.status.level, GetParam().number);
}

TEST_P(Level, IsWonByHumanHands) {
    // Each trial plays the solution with its own seed, and the message gives the options that name
    // the failing one.
    for (const Trial& trial : playJittered(solution(), tests::replaySetup(), humanJitter, jitterSeeds)) {
        EXPECT_THAT(trial.result, IsPerfect()) << "with --jitter " << humanJitter << " --seed " << trial.seed;
    }
}

TEST_P(Level, GivesTimeToLookAndDoesNotWinItself) {
    ReplayPlayer player(noInput(), tests::replaySetup());
    ASSERT_TRUE(runningLevel());
    rt::Scope scope;
    bool isStuck = false;
    // Connected before play(), so that a growl in the very first frames is noticed too.
    runningLevel()->zorvo->gotStuck.connect(scope, [&] { isStuck = true; });

    const ReplayResult result = player.play([&](int frame, auto) {
        // The hero is looked at in frame 120 alone. The check on result.frame below proves that
        // this frame was passed, as otherwise these expectations might not have run at all.
        if (frame != timeToLook) return;
        ASSERT_TRUE(runningLevel());
        EXPECT_EQ(runningLevel()->zorvo->deadCounter, game::Zorvo::alive) << "the hero dies in the first three seconds";
        EXPECT_FALSE(isStuck) << "the hero growls as if stuck before he has been given a chance";
    });
    EXPECT_GT(result.frame, timeToLook);
    EXPECT_NE(result.status.outcome, game::Outcome::complete);
    EXPECT_THAT(result.errors, testing::IsEmpty());
}

TEST_P(Level, LeavesEachActionRoomForAHand) {
    // An action has room when the window reaches both limits of the search, 12 frames early and 12
    // frames late.
    for (const ActionWindow& window : measureWindows(solution(), tests::replaySetup(), handsReach)) {
        EXPECT_EQ(window.earliest, -handsReach) << window.line.frame << ' ' << window.line.text;
        EXPECT_EQ(window.latest, handsReach) << window.line.frame << ' ' << window.line.text;
    }
}

TEST_P(Level, SurvivesAnyFirstMoveWhileThePlayerLooks) {
    std::vector<std::string> firstMoves = {"key space", "key 2"};
    // A start for which no gravity click is found is tried with the two keys only.
    if (const auto flip = gravityClick(noInput(), tests::replaySetup())) firstMoves.push_back(*flip);
    for (const std::string& move : firstMoves) {
        // With three moves this makes 360 short replays for one start, each with a single move in
        // a different frame.
        for (int frame = 0; frame < timeToLook; ++frame) {
            Replay replay = noInput();
            replay.lines = {parseAction(frame, move), parseAction(timeToLook, "end")};
            // Stays false if the replay ends before frame 120 or no level is running then, so both
            // count as failures.
            bool isAlive = false;
            tests::play(replay, [&](int now, auto) {
                if (now == timeToLook && runningLevel())
                    isAlive = runningLevel()->zorvo->deadCounter == game::Zorvo::alive;
            });
            EXPECT_TRUE(isAlive) << "the hero dies in the first three seconds after " << frame << ' ' << move;
        }
    }
}

TEST_P(Level, HasThreeStars) {
    const ReplayPlayer player(noInput(), tests::replaySetup());
    ASSERT_TRUE(runningLevel());
    // The stars are counted in a newly made clip of the layout, among its direct children. The
    // player is needed only to learn the level's name and is not played.
    const rt::ClipPtr layout = rt::makeClip(runningLevel()->levelName);
    const auto placed = std::ranges::count_if(layout->children(), [](const rt::DisplayObjectPtr& child) {
        const auto* clip = dynamic_cast<const rt::Clip*>(child.get());
        return clip && clip->className().find("zStar") != std::string::npos;
    });
    // The layout of level 21 holds one star fewer, because its script adds the third.
    const int madeByTheScript = GetParam().number == 21 ? 1 : 0;
    EXPECT_EQ(placed + madeByTheScript, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, Level, testing::ValuesIn(allStarts()), testing::PrintToStringParamName());

} // namespace
} // namespace tools
