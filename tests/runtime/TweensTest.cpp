/*
 * Pins tweens and delays to exact frames, and easing curves to known values. The fixture's tests
 * start their tweens, advance the engine by hand with `step`, and compare the outcome with numbers
 * worked out beforehand, so both the frame counts and the order of the calls matter.
 */
#include "runtime/tween/Tweens.h"

#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace rt::literals;

class TweensTest : public EngineTest {
protected:
    rt::ClipPtr clip = std::make_shared<rt::Clip>();
    // As a member of the derived class, it is destroyed before the engine in the base.
    rt::Scope scope;
};

TEST_F(TweensTest, SecondsAreSummedFromFramesAtTheFrameRate) {
    for (const auto& [frameRate, frames] : {std::pair{40, 12}, {30, 9}}) {
        engine.frameRate = frameRate;
        int doneAt = 0;
        const int start = engine.frame();
        rt::delay(scope, 0.3_s, [&] { doneAt = engine.frame(); });
        // Twenty frames outlast both waits: 0.3 s is 12 frames at 40 per second and 9 at 30.
        step(20);
        EXPECT_EQ(doneAt - start, frames);
    }
}

TEST_F(TweensTest, StartsFromWhereTheTargetIsWhenItsDelayEnds) {
    rt::tween(*clip, {.x = 100}, {.time = 4_frames, .delay = 2_frames, .ease = rt::linear});
    step(2);
    clip->setX(60);
    step();
    // One of four linear frames has passed since the delay: 60 + (100 - 60) / 4 = 70. A start
    // value taken at the call would be 0 and give 25.
    EXPECT_EQ(clip->x(), 70);
}

TEST_F(TweensTest, NewTweenTakesOnlyThePropertiesThatWouldClash) {
    int completions = 0;
    rt::tween(*clip, {.x = 10, .y = 10}, {.time = 10_frames}).then(scope, [&] { completions += 1; });
    rt::tween(*clip, {.alpha = 0}, {.time = 10_frames}).then(scope, [&] { completions += 10; });
    // Takes x from the first tween and alpha from the second, which has nothing left and so never
    // completes. The first still completes with y alone, hence a sum of 1 and not 11.
    rt::tween(*clip, {.x = -5, .alpha = 0.5}, {.time = 2_frames});
    // Its delay outlasts the first tween, so y still reaches 10 before this one takes it to 30 in
    // frame 11.
    rt::tween(*clip, {.y = 30}, {.time = 1_frames, .delay = 10_frames});
    step(10);
    EXPECT_EQ(clip->position(), (rt::Point{-5, 10}));
    EXPECT_EQ(clip->alpha(), 0.5);
    EXPECT_EQ(completions, 1);
    step();
    EXPECT_EQ(clip->y(), 30);
}

TEST_F(TweensTest, RemovingAllFromACallbackSparesOnlyLastingTweens) {
    const auto music = host.audio.play("music", {});
    rt::delay(scope, 1_frames, [&] { engine.tweens().removeAll(); });
    // Due in the same frame as the delay above but added after it, so the removal comes first and
    // x stays 0.
    rt::tween(*clip, {.x = 10}, {.time = 1_frames});
    engine.tweens().addVolume(music, 0, {.time = 3_frames}).lasting();
    step(3);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_EQ(music->volume(), 0);
}

TEST_F(TweensTest, EndsWithItsTarget) {
    rt::tween(*clip, {.x = 10}, {.time = 2_frames}).then(scope, [] { FAIL(); });
    // Drops the fixture's pointer to the clip; the tween was only given a reference.
    clip.reset();
    step(3);
}

TEST(EaseTest, CurvesPassThroughTheirKnownMidpoints) {
    const std::pair<const char*, double> cases[] = {{"linear", 0.5},           {"hold", 0},
                                                    {"easeInQuad", 0.25},      {"easeOutCubic", 0.875},
                                                    {"easeInExpo", 0.031},     {"easeInBack", -0.088},
                                                    {"easeOutElastic", 1.016}, {"easeOutBounce", 0.766},
                                                    {"easeInOutQuart", 0.5}};
    // The expected values are rounded to three decimals, which the tolerance allows for:
    // easeInExpo gives 2^-5 = 0.03125 against 0.031.
    for (const auto& [name, middle] : cases) EXPECT_NEAR(rt::Ease::parse(name)(0.5), middle, 0.001) << name;
}

} // namespace
} // namespace tests
