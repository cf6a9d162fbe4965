/*
 * Checks the boss level in three ways: where the intro leaves its pictures, what the snapping of
 * the ropes sets off, and a whole fight played from a recorded solution. The first two drive the
 * level directly through startLevel and step. The last one runs a replay and watches the running
 * level through a callback.
 */
#include "game/general/GameMechanics.h"
#include "game/levels/BasicSpecialLevel.h"
#include "support/Replays.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using BossLevel = tests::GameTest;

constexpr int bossLevel = 25;

TEST_F(BossLevel, ARestartBeginsWhereTheIntroEnds) {
    const auto positions = [](const GameLevel& level) {
        std::map<std::string, rt::Point> places;
        for (const char* name : {"bossMc", "ufoShip", "coverUfo", "rope1", "rope4", "coverMc"}) {
            places[name] = level.clip(name)->position();
        }
        return places;
    };
    // The positions are copied out before the level is started again, because the second start
    // takes the place of the first level.
    const auto restarted = positions(startLevel(bossLevel, true));
    const GameLevel& level = startLevel(bossLevel);
    ASSERT_TRUE(stepUntil([&] { return level.clip("bossMc")->visible; }, 200));
    step(132);
    for (const auto& [name, place] : positions(level)) {
        EXPECT_NEAR(place.x, restarted.at(name).x, 4) << name;
        EXPECT_NEAR(place.y, restarted.at(name).y, 4) << name;
    }
}

TEST_F(BossLevel, OnlyTheFourthRopeCrushesTheKingAndOpensTheWay) {
    for (const bool servicesAreReady : {false, true}) {
        GameLevel& level = startLevel(bossLevel, true);
        GameMechanics::vornGamesServicesIsReady = servicesAreReady;
        const auto snapARope = [&] {
            level.specialLevel->function("button3SpecFunc")(0);
            step(40);
        };
        // The way is checked before each snap, so it is known to be closed until the fourth rope
        // goes. The ropes fall in this fixed order, which is not that of their numbers.
        for (const char* rope : {"rope4", "rope1", "rope3", "rope2"}) {
            EXPECT_FALSE(level.getBodyByName("closedBody")->isSensor());
            snapARope();
            EXPECT_NEAR(level.clip(rope)->y(), -135.85, 0.01) << rope;
        }
        // By now all four ropes are down. This further call must not hand out a second award, as
        // the count below still expects one at most.
        snapARope();
        EXPECT_TRUE(level.getBodyByName("closedBody")->isSensor());
        EXPECT_EQ(level.clip("bossMc")->currentLabel(), "dead");
        EXPECT_TRUE(level.clip("arrowHint")->visible);
        EXPECT_EQ(std::ranges::count(takeTraced("AwardsService.submitAward "), "award4"), servicesAreReady ? 1 : 0);
    }
}

TEST(BossFight, HasOneBarrierArmedAtATimeAndEndsInTheFinalScreen) {
    std::set<int> armedCounts;
    const auto countArmed = [&](int, auto) {
        const GameLevel* level = tools::runningLevel();
        if (!level || level->flagLastLevelComplete) return;
        // Each comparison counts as 0 or 1, so the sum is the number of armed barriers. A 2 in any
        // observed frame would stay in the set and fail the test.
        armedCounts.insert((level->getBodyByName("electro1body")->bodyType == tags::electroKill) +
                           (level->getBodyByName("electro2body")->bodyType == tags::electroKill));
    };
    tools::ReplayPlayer player(tests::solution({bossLevel}), tests::replaySetup());
    ASSERT_TRUE(player.play(countArmed).isPerfect());
    EXPECT_THAT(armedCounts, testing::ElementsAre(0, 1));

    // A named std::function is used because the search calls itself, which a lambda held in auto
    // cannot do by name. Hidden children are skipped with everything inside them, so a final
    // screen that exists but is not shown does not count.
    const std::function<bool(const rt::Container&)> showsFinalScreen = [&](const rt::Container& parent) {
        const auto* clip = dynamic_cast<const rt::Clip*>(&parent);
        if (clip && clip->className() == "FinalScreenMc") return true;
        return std::ranges::any_of(parent.children(), [&](const rt::DisplayObjectPtr& child) {
            return child->visible && child->asContainer() && showsFinalScreen(*child->asContainer());
        });
    };
    EXPECT_TRUE(showsFinalScreen(rt::engine().stage()));
}

} // namespace
} // namespace game
