/*
 * Checks two helpers: one stops a clip and the clips nested in it, the other removes a value from
 * a vector in place.
 */
#include "game/utils/zArrayUtilities.h"
#include "game/utils/zDisplayObjectUtilities.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using UtilitiesTest = tests::EngineTest;

TEST_F(UtilitiesTest, StoppingReachesNestedClipsButNotThoseInAPlainContainer) {
    const rt::ClipPtr outer = clipFrom("<clip frames='5'><clip name='a'><clip name='b' frames='5'/></clip></clip>");
    const rt::ClipPtr shielded = clipFrom("<clip frames='5'/>");
    const auto container = std::make_shared<rt::Container>();
    container->addChild(shielded);
    outer->addChild(container);

    zDisplayObjectUtilities::stopAnimation(*outer);
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_FALSE(outer->clip("a")->clip("b")->isPlaying());
    // The walk goes from clip to clip and does not enter a plain container, so this clip plays on.
    EXPECT_TRUE(shielded->isPlaying());
}

TEST_F(UtilitiesTest, OnlyTheFirstOfEqualEntriesIsRemoved) {
    std::vector array{1, 2, 1};
    zArrayUtilities::removeElementFromArray(1, array);
    // Removing a value that is not there changes nothing. The earlier call took the first 1 out of
    // {1, 2, 1}, which leaves {2, 1}.
    zArrayUtilities::removeElementFromArray(7, array);
    EXPECT_EQ(array, (std::vector{2, 1}));
}

} // namespace
} // namespace game
