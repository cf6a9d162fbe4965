/*
 * Replays levels 22 and 23 with altered input and checks how they end. One test builds a volley of
 * clicks from nothing, the other cuts a stretch out of the stored solution and expects the hero to
 * die of it.
 */
#include "support/Replays.h"

namespace tools {
namespace {

/// The level's solution, without its lines from frame `first` to frame `last`.
Replay solutionWithout(int number, int first, int last) {
    Replay replay = tests::solution({number});
    // Both ends are included, so 800 to 800 drops the lines of that single frame.
    std::erase_if(replay.lines, [&](const ReplayLine& line) { return line.frame >= first && line.frame <= last; });
    return replay;
}

TEST(LaserLevels, EachOpeningOfTheDoorInAVolleyPoursAndTheThirdFreesTheStar) {
    const std::string door = "click 38 179";
    const std::string star = "click 602 92";
    for (const int presses : {3, 5}) {
        Replay replay{.level = LevelStart{22, false}};
        // Presses come 12 frames apart from frame 250: three end at 274 and five at 298, both well
        // before the star is clicked at 400.
        for (int press = 0; press < presses; ++press) replay.lines.push_back(parseAction(250 + press * 12, door));
        replay.lines.push_back(parseAction(400, star));
        EXPECT_EQ(tests::play(replay).status.stars, presses == 5 ? 1 : 0) << presses << " presses";
    }
}

TEST(LaserLevels, TheBeamsKillAHeroWhoIsNotShielded) {
    const struct {
        const char* mistake;
        int level, first, last;
    } cases[] = {
        {"he stays in the lane with the pink door open", 22, 800, 800},
        {"he strolls into the lower lane", 22, 1480, 1600},
        {"the cross is not turned before the first flip", 23, 100, 150},
        {"the cross is not turned back at the first bulkhead", 23, 470, 515},
    };
    for (const auto& [mistake, level, first, last] : cases) {
        const ReplayResult result = tests::play(solutionWithout(level, first, last));
        EXPECT_EQ(result.status.outcome, game::Outcome::dead) << mistake;
    }
}

} // namespace
} // namespace tools
