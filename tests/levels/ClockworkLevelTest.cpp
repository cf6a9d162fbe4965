#include "game/levels/Outcome.h"
#include "support/Replays.h"

namespace tools {
namespace {

/// The gears carry him back to the green button faster than he rolls, even at Fast: the way out is over the ceiling.
TEST(ClockworkLevel, FastDoesNotTakeHimBackOverTheGears) {
    struct Case {
        int lastLine;
        int fastAt;
    };
    // Right after the spring's throw, and riding the gears hidden; both after the green button is pressed.
    for (const auto [lastLine, fastAt] : {Case{960, 1250}, Case{1030, 1150}}) {
        Replay replay = tests::solution({18});
        std::erase_if(replay.lines, [&](const ReplayLine& line) { return line.frame > lastLine; });
        ASSERT_EQ(replay.lines.back().frame, lastLine);
        replay.lines.push_back(parseAction(fastAt, "key 2"));

        EXPECT_NE(tests::play(replay).status.outcome, game::Outcome::complete) << "Fast at " << fastAt;
    }
}

} // namespace
} // namespace tools
