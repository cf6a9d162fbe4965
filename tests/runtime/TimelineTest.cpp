/*
 * Plays small clips written as markup and reads back their frame and their children after a number
 * of steps. A clip starts on frame 1 and, while it plays, a step takes it one frame on, whether or
 * not it is on the stage. Frame scripts count frames from 0, so index 1 is frame 2.
 */
#include "runtime/core/Error.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using TimelineTest = EngineTest;

TEST_F(TimelineTest, PlaysLoopsStopsAndJumpsOffTheStage) {
    const struct {
        const char* marks;
        std::vector<int> frames;
    } cases[] = {
        {"", {2, 3, 4, 1, 2}},
        {"<stop frame='3'/>", {2, 3, 3, 3, 3}},
        {"<stop frame='1'/>", {1, 1, 1, 1, 1}},
        {"<goto frame='3' to='loop'/><label frame='2' name='loop'/>", {2, 3, 2, 3, 2}},
    };
    for (const auto& [marks, expected] : cases) {
        const auto clip = clipFrom(std::string("<clip frames='4'>") + marks + "</clip>");
        std::vector<int> frames;
        // The frame is noted after the step, so a list starts with where the first step led. A
        // goto on frame 3 acts in the step after: 3 is still noted, then 2.
        while (frames.size() < expected.size()) {
            step();
            frames.push_back(clip->currentFrame());
        }
        EXPECT_EQ(frames, expected) << marks;
    }
}

TEST_F(TimelineTest, GoingToAFrameRunsItsScriptAndPlaysPastItsStop) {
    const auto clip = clipFrom("<clip frames='5'><label frame='2' name='open'/><stop frame='2'/></clip>");
    int runs = 0;
    clip->addFrameScript(1, clip->scope(), [&] {
        ++runs;
        // Going to the frame it is already on must not start the script again, or it would call
        // itself without end.
        clip->gotoAndPlay(2);
    });
    clip->gotoAndPlay("open");
    step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "open");
    EXPECT_THROW(clip->gotoAndStop("shut"), rt::Error);
}

TEST_F(TimelineTest, ChildKeepsItsIdentityAndIsLeftAloneOnceCodeMovesIt) {
    const auto clip = clipFrom(R"(<clip frames='5'>
        <area name='a' radius='1' from='2'><key frame='4' x='20' alpha='0'/></area>
    </clip>)");
    const auto child = clip->clip("a");
    EXPECT_EQ(clip->numChildren(), 0);
    step(2);
    EXPECT_EQ(clip->children().front(), child);
    // Frame 3 lies halfway from x 0 at frame 2 to 20 at frame 4.
    EXPECT_EQ(child->x(), 10);

    child->setRotation(270);
    step();
    // The keys would give 20 here. Code has turned the child, so its x stays, while its alpha
    // still follows the key.
    EXPECT_EQ(child->x(), 10);
    EXPECT_EQ(child->rotation(), -90);
    EXPECT_EQ(child->alpha(), 0);

    stage.addChild(child);
    // Frames 5, 1 and 2 follow, and the entry at frame 2 must not fetch the child back.
    step(3);
    EXPECT_EQ(child->parent(), &stage);
}

TEST_F(TimelineTest, OffTheStageANamelessChildIsWhereItShouldBeWheneverItIsLookedAt) {
    const auto clip = clipFrom(R"(<clip frames='5'><area radius='1'><key frame='5' x='40'/></area></clip>)");
    const auto child = clip->children().front();
    std::vector<double> seenByScripts;
    clip->addFrameScript(4, clip->scope(), [&] { seenByScripts.push_back(child->x()); });

    step(2);
    stage.addChild(clip);
    EXPECT_EQ(child->x(), 20);
    step();
    EXPECT_EQ(child->x(), 30);
    stage.removeChild(*clip);
    step();
    EXPECT_EQ(clip->children().front()->x(), 40);
    step(3);
    // Three steps on from frame 5 is frame 3, where x is 20; the bounds must show that without the
    // child being asked first.
    EXPECT_EQ(clip->localBounds().centre().x, 20);
    EXPECT_EQ(seenByScripts, (std::vector<double>{40}));
}

TEST_F(TimelineTest, PausesInTheKeysHoldTheChildUntilItMovesOnOrCodeTakesIt) {
    const auto clip = clipFrom(R"(<clip frames='7'>
        <area name='a' radius='1' from='2' until='6'>
            <key frame='3' x='10'/><key frame='5' x='10'/><key frame='6' x='40'/>
        </area>
    </clip>)");
    const auto child = clip->clip("a");
    std::vector<double> xs;
    for (int frame = 2; frame <= 9; ++frame) {
        step();
        // Here -1 marks a child that is out of the clip. The 7 frames wrap, so counts 8 and 9 are
        // frames 1 and 2.
        xs.push_back(child->parent() == clip.get() ? child->x() : -1);
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 10, 10, 10, 40, -1, -1, 0}));

    step(2);
    clip->removeChild(*child);
    step(8);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(TimelineTest, ChildrenEnterAtTheirWrittenDepth) {
    const auto clip = clipFrom(R"(<clip frames='2'>
        <area name='low' radius='1'/><area name='middle' radius='1' from='2'/><area name='high' radius='1'/>
    </clip>)");
    step();
    // Entering at frame 2, the middle one goes between the other two, not on top of them.
    EXPECT_EQ(clip->childIndex(*clip->clip("middle")), 1);
}

} // namespace
} // namespace tests
