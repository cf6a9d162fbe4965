/*
 * Plays one recording of the whole game from an empty storage, then starts a second player on that
 * storage to see which progress was saved.
 */
#include "game/general/GameMechanics.h"
#include "support/GameTest.h"
#include "tools/replay/ReplayPlayer.h"
#include "tools/replay/Solutions.h"

#include <gmock/gmock.h>

namespace tools {
namespace {

using game::GameMechanics;

TEST(Playthrough, LeadsFromAFirstLaunchToTheFinalScreenWithEveryStarAndPicture) {
    // Both players use this one storage through a pointer, so it has to outlive them.
    MemoryStorage storage;
    const ReplaySetup setup{
        .library = tests::sharedLibrary(), .settings = tests::defaultSettings(), .storage = &storage};
    const ReplayResult result = ReplayPlayer(loadReplay(testsFolder() / "playthrough.replay"), setup).play();
    EXPECT_TRUE(result.isPerfect()) << result.summary();
    EXPECT_EQ(result.status.level, levelCount);
    EXPECT_THAT(result.errors, testing::IsEmpty());

    // The record is read as the next start finds it.
    ReplayPlayer nextStart({.level = LevelStart{1}}, setup);
    EXPECT_EQ(GameMechanics::getNumberCompletedLevels(), levelCount);
    // As many as three stars in each of 25 levels.
    EXPECT_EQ(GameMechanics::getTotalStars(), 75);
    EXPECT_EQ(GameMechanics::getOpenImage(), 24);
}

} // namespace
} // namespace tools
