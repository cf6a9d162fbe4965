/*
 * Checks the hero's movement, his shell, his animations and his deaths in layouts of a few
 * elements. His state shows in flags such as isChanging, isTurning, isHide and isDead, in the name
 * of the current animation and in the velocity of his body. Animations take many frames, so the
 * tests wait for a flag or a name instead of reading the result right after the call.
 */
#include "support/LayoutTest.h"

namespace game {
namespace {

using Anim = Zorvo::Anim;

class HeroTest : public tests::LayoutTest {
protected:
    void playWithSensor(std::string_view tag) {
        play(fmt::format(R"(<insert group="sensor" id="sensor" tag="{}" x="150" y="380"/>)", tag));
    }
    // Both flags have to be clear in the same frame, since a change of shape and a turn are
    // tracked separately.
    void waitUntilSettled() {
        framesUntil([&] { return !hero().isChanging && !hero().isTurning; });
    }
};

// The levels are built on these measures.
TEST_F(HeroTest, RollsAndFallsAtThePaceThatTheLevelsCountOn) {
    // The measured pixels per frame equal the velocity of the body, so the drift is speed times
    // flight time: 1.04 * 63 is about 66 and 2.08 * 63 about 131. The 63 frames fit a gain of 0.1
    // per frame, as 0.1 * (1 + ... + 63) = 201.6 is the first sum above 199.
    for (const auto& [key, speed, drift] : {std::tuple{'1', 1.04, 66.0}, {'2', 2.08, 131.0}}) {
        play(R"(<zBox x="320" y="127.75" width="900" height="40" friction="1"/>)");
        pressKey(key);
        step(30);
        const double from = heroAt().x;
        step(20);
        EXPECT_NEAR((heroAt().x - from) / 20, speed, 0.02);

        const rt::Point takeOff = heroAt();
        level().onGravityButtonPress();
        EXPECT_NEAR(framesUntil([&] { return heroAt().y < takeOff.y - 199; }), 63, 1);
        EXPECT_NEAR(heroAt().x - takeOff.x, drift, 3);

        step(80);
        EXPECT_NEAR(hero().body->linearVelocity().x, speed, 0.02) << "he keeps his way on the ceiling";
    }
}

TEST_F(HeroTest, FitsUnderALowRoofOnlyInHisShell) {
    // The roof spans x from 150 to 250 and its underside is at 346 + 10 = 356. Upright, the hero
    // has to be stopped before its left edge.
    play(R"(<zBox x="200" y="346" width="100" height="20"/>)");
    step(200);
    EXPECT_LT(heroAt().x, 150);
    tossHero(script(), {});
    step(30);
    hero().body->setLinearVelocity({3, 0});
    step(30);
    EXPECT_GT(heroAt().x, 160);
}

TEST_F(HeroTest, AClickHidesHimAndClicksDuringTheChangeAreDropped) {
    play("");
    step(20);
    click(hero());
    // Sent with no frame in between, so it falls into the change begun by the click. If it were
    // stored or obeyed, he would come out again and isHide would be false.
    pressKey(rt::keys::space);
    waitUntilSettled();
    EXPECT_TRUE(hero().isHide);
    const double x = heroAt().x;
    step(40);
    EXPECT_NEAR(heroAt().x, x, 0.5);

    pressKey('2');
    waitUntilSettled();
    EXPECT_FALSE(hero().isHide) << "a change of speed brings him out";
    EXPECT_EQ(hero().curMc->currentLabel(), "Fast");
}

TEST_F(HeroTest, ABlockHoldsThroughTheEndOfAnAnimation) {
    play("");
    hero().hide(true);
    // The block is set while the hide animation has yet to play. Its end, somewhere in the 30
    // frames, must not lift the block, or the key would bring him out.
    hero().blockFromClicks();
    step(30);
    pressKey(rt::keys::space);
    EXPECT_EQ(hero().curAnimName(), Anim::hide);
}

TEST_F(HeroTest, EachDeathEndsTheGameAfterItsAnimation) {
    for (const auto& [tag, mourning, sound] : {std::tuple{tags::electroKill, 20, "SndElectroShock"},
                                               {tags::yellowKill, 30, "SndSpace_smert_ot_lucha"},
                                               {tags::fallSensor, 5, "SndFall"}}) {
        playWithSensor(tag);
        framesUntil([&] { return hero().isDead; });
        // Counting starts in the frame in which he is first seen dead. The end has to come after
        // the full length of the death animation plus a pause that depends on the cause: 20, 30 or
        // 5 frames.
        EXPECT_EQ(framesUntil([&] { return hasEnded(); }), hero().curMc->clip("anim")->totalFrames() + mourning) << tag;
        EXPECT_EQ(level().outcome(), Outcome::dead);
        EXPECT_EQ(timesPlayed(sound), 1);
    }
}

TEST_F(HeroTest, AnInterruptedAnimationIsSettledAndNeverRevivesHim) {
    // The third entry uses the comma operator to hide him with true and then show him, so that
    // coming out is what gets interrupted.
    const std::function<void()> starts[] = {[&] { hero().turnAround(); }, [&] { hero().hide(); },
                                            [&] { hero().hide(true), hero().show(); },
                                            [&] { hero().growlAndRevers(); }};
    for (const auto& start : starts) {
        play("");
        start();
        step(2);
        // Another animation cuts in after two frames, so the interrupted one cannot reach its own
        // end. Its flags must be settled anyway, or he would stay unclickable or count as turning
        // for good.
        hero().showAnim(Anim::growl);
        framesUntil([&] { return hero().curAnimName() == Anim::regular; });
        EXPECT_FALSE(hero().isTurning || hero().isChanging || hero().isHide);
        EXPECT_TRUE(hero().mouseEnabled);

        start();
        step(2);
        hero().showAnim(Anim::electroShock);
        // Long enough for a leftover ending of the interrupted action to show itself. It must not
        // replace the death animation or make him clickable again.
        step(60);
        EXPECT_EQ(hero().curAnimName(), Anim::electroShock);
        EXPECT_FALSE(hero().isTurning || hero().isChanging || hero().mouseEnabled);
    }
}

TEST_F(HeroTest, GrowlsOnceAndNotFromHisShell) {
    play(R"(<insert group="growlSensor" x="60" y="380" width="300"/>)", [](auto& script) { tossHero(script, {}); });
    step(40);
    EXPECT_EQ(timesPlayed("SndZorvoGrowl"), 0);
    pressKey(rt::keys::space);
    step(150);
    EXPECT_EQ(timesPlayed("SndZorvoGrowl"), 1);
    EXPECT_GT(findClip("lightRestartBtn")->currentFrame(), 1);
}

// A speed that is chosen while he is held back waits: it must not leave him standing when the script lets him go.
TEST_F(HeroTest, AGrowlWithReversalTurnsHimAndGivesHisSpeedBack) {
    // Key 0 stands for no key press and expects the speed he started with. With '2' the new speed
    // is chosen while he is held and must appear, reversed, after the turn.
    for (const auto& [key, speed] : {std::pair{0, 1.04}, {'2', 2.08}}) {
        play(R"(<zZorvo x="300" y="374"/>)");
        hero().torgueStop();
        if (key) pressKey(key);
        step(30);
        EXPECT_NEAR(hero().body->linearVelocity().x, 0, 0.02) << "he is held back";
        hero().growlAndRevers();
        // The turn has to be seen first. Waiting at once for the settled state could succeed
        // before the turn has begun.
        framesUntil([&] { return hero().isTurning; });
        waitUntilSettled();
        step(30);
        EXPECT_NEAR(hero().body->linearVelocity().x, -speed, 0.02);
    }
}

TEST_F(HeroTest, ARedLineFreezesHimUntilHeIsRestored) {
    playWithSensor(tags::redLazer);
    framesUntil([&] { return hero().alarmIsOn; });
    const rt::Point caught = heroAt();
    step(20);
    EXPECT_EQ(heroAt(), caught);
    hero().restoreBody();
    step(20);
    EXPECT_GT(heroAt().x, caught.x + 5);
}

TEST_F(HeroTest, RidesAMovingPlatformAndStopsWithIt) {
    play(R"(<zBox name="ferry" x="60" y="380" width="60" height="20" type="kinematic" isSensor="true"
                  bodyType="sensorMovedPlatform"/>)",
         [](auto& script) { tossHero(script, {}); });
    step(30);
    // Speed 2 for 40 frames carries the platform 80 pixels, from 60 to 140. The hero must still be
    // near 140 another 40 frames after it has stopped.
    body("ferry")->setLinearVelocity({2, 0});
    step(40);
    body("ferry")->quietenBody();
    step(40);
    EXPECT_NEAR(heroAt().x, 140, 6);
}

TEST_F(HeroTest, LeavesAClipThatAScriptHasTakenAlone) {
    play("");
    const rt::ClipPtr taken = hero().curMc;
    // Adding the clip to the level takes it away from the hero. When the turn gives him another
    // clip, he must leave this one where it is and end up with a single child.
    level().addChild(taken);
    hero().turnAround();
    waitUntilSettled();
    EXPECT_EQ(taken->parent(), &level());
    EXPECT_EQ(hero().numChildren(), 1);
}

} // namespace
} // namespace game
