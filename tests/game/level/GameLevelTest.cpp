/*
 * Plays small layouts written as markup and checks how a level ends, how gravity and the mouse act
 * on its bodies, and what is left once a body, the hero or the whole level is gone. Each test
 * builds its world with play, advances it frame by frame with step or framesUntil, and then reads
 * the level, its bodies or the static GameMechanics. The state left by one call is the starting
 * point of the next, so the calls within a test cannot be reordered.
 */
#include "game/general/interfaces/PanelMenu.h"
#include "support/LayoutTest.h"

namespace game {
namespace {

class GameLevelTest : public tests::LayoutTest {
protected:
    const std::string finish = R"(<clip name="zorvoFinishPoint" x="150" y="374"/>)";
};

TEST_F(GameLevelTest, TheFinishRecordsTheResultAndStopsTheLevel) {
    play(finish + R"(<zStar x="300" y="200"/>)");
    // The click lands 35 pixels to the right of the star's own position, so the area of the star
    // that reacts has to reach at least that far.
    click(rt::Point{335, 200});
    framesUntil([&] { return hasEnded(); });
    EXPECT_EQ(level().outcome(), Outcome::complete);
    EXPECT_EQ(GameMechanics::getTotalStars(), 1);
    EXPECT_FALSE(GameMechanics::gameData.level(2).isBlocked);

    const rt::Point finishedAt = heroAt();
    step(30);
    EXPECT_EQ(heroAt(), finishedAt);
    EXPECT_TRUE(find("nextLevelBtn"));
}

// The sensor stands exactly on the finish point, and 200 frames have to pass without an end. The
// second half leaves the point bare and puts the hero right on it in his fall animation: the
// outcome must be dead, with no level counted as completed.
TEST_F(GameLevelTest, NeitherADyingHeroNorACoveredPointFinishes) {
    play(finish + R"(<insert group="sensor" x="150" y="374"/>)");
    step(200);
    EXPECT_FALSE(hasEnded());

    play(finish);
    hero().initPosition({150, 374});
    hero().showAnim(Zorvo::Anim::fall);
    framesUntil([&] { return hasEnded(); });
    EXPECT_EQ(level().outcome(), Outcome::dead);
    EXPECT_EQ(GameMechanics::getNumberCompletedLevels(), 0);
}

TEST_F(GameLevelTest, TheFinalSequenceRecordsTheResultWhenItsAnimationEnds) {
    play("", {}, GameMechanics::LEVELS_QUANTITY);
    level().flagLastLevelComplete = true;
    step(100);
    // The key arrives while the level is hidden and the sequence still runs. It must neither bring
    // the level back nor end it early, because the result is recorded only when the animation is
    // over.
    pressKey('R');
    EXPECT_FALSE(level().visible);
    EXPECT_FALSE(hasEnded());

    framesUntil([&] { return hasEnded(); });
    EXPECT_EQ(level().outcome(), Outcome::complete);
    EXPECT_EQ(Sounds::currentMusic(), "MusicFinal");
    EXPECT_EQ(timesPlayed("SndSpace_UFOFliesAway"), 1);
    step(200);
    click("menuBtn");
    EXPECT_EQ(shell().screen(), Screen::menu);
}

TEST_F(GameLevelTest, AFlipTurnsSharedAndOwnGravityButNotWhatFallsDownForGood) {
    play(crate("plain", 200) + crate("own", 300) + crate("pinned", 400));
    body("own")->setOwnGravity({0, 1});
    body("pinned")->fallDownForGood();
    step(200);
    level().onGravityButtonPress();
    // Own gravity 1 gives a speed of 0.5 in these 15 frames, so a frame counts as 1/30 of a
    // second. The plain crate reaches 1.5 in the same time, which makes the shared gravity 3.
    step(15);
    EXPECT_NEAR(body("plain")->linearVelocity().y, -1.5, 0.01) << "however long it has rested";
    EXPECT_NEAR(body("own")->linearVelocity().y, -0.5, 0.01);
    EXPECT_NEAR(body("pinned")->pixelPosition().y, 380, 1);
}

TEST_F(GameLevelTest, WhatHasLongRestedStillNoticesADoorAndAHazard) {
    // The underside of the load is at 180 + 15 = 195 and the top of the hatch at 200 - 5 = 195, so
    // the load rests from the start. Bodies this quiet are what a physics engine puts to sleep,
    // yet the opened door and the sensor moved by setPosition must both take effect.
    play(R"(<zBox name="hatch" x="300" y="200" width="80" height="10"/><zComponentDoor name="door" body="hatch"/>
            <zBox name="load" x="300" y="180" width="30" height="30" type="dynamic"/>
            <insert group="sensor" id="bolt" tag="zorvoElectroKill" x="500" y="380"/>)",
         [](auto& script) { tossHero(script, {}); });
    step(300);
    script().switchDoor("door");
    body("bolt")->setPosition(hero().body->position());
    step(40);
    EXPECT_GT(body("load")->pixelPosition().y, 220);
    EXPECT_TRUE(hero().isDead);
}

TEST_F(GameLevelTest, WhatFliesOutGoesWithItsPicture) {
    play(R"(<zBox name="stone" x="850" y="500" width="20" height="20" type="dynamic" userDataMc="stoneMc"/>
            <clip name="stoneMc"/><zBox name="far" x="5000" y="0" width="20" height="20"/>)");
    // The far box lies much further out than the stone but is not dynamic, so distance alone must
    // not remove a body.
    step(100);
    EXPECT_FALSE(body("stone") || level().findChild("stoneMc"));
    EXPECT_TRUE(body("far"));
}

TEST_F(GameLevelTest, TheMouseDragsOnlyWhatAllowsItAndForgetsWhatIsDestroyed) {
    play(crate("free", 300, R"(mouseDrag="true")") + crate("stuck", 500));
    for (const auto& [name, x, liftedTo] : {std::tuple{"stuck", 500.0, 380}, {"free", 300.0, 200}}) {
        // Releases the crate of the previous round, so that each press starts a drag of its own.
        input.mouseUp();
        step();
        pressAt({x, 380});
        step();
        input.mouseMove({x, 200});
        step(40);
        EXPECT_NEAR(body(name)->pixelPosition().y, liftedTo, 3) << name;
    }
    // The loop ends with this crate still held. The release below therefore meets a drag whose
    // body no longer exists.
    level().destroyBody(body("free"));
    step(2);
    input.mouseUp();
    step(2);
}

TEST_F(GameLevelTest, InputAfterTheHeroHasLeftTheWorldReachesNothingThatIsGone) {
    int calls = 0;
    play(R"(<insert group="turnAround" x="60" y="400" buttonY="-200"/><insert group="gravityButton" x="600" y="150"/>
            <insert group="airCushion" x="60" y="150"/>)",
         [&](BasicSpecialLevel& script) { script.publish("airCushionPressed", [&] { ++calls; }); });
    hero().initPosition({60, 700});
    step();
    EXPECT_EQ(level().outcome(), Outcome::dead);
    EXPECT_FALSE(hero().body);

    // As if the panel let the pointer through.
    rt::MouseEvent event;
    // Emitting on the objects themselves skips the search for what lies under the pointer, so the
    // handlers run even if something covers them.
    for (const auto* path : {"buttonTurn1", "btnGravity/touch", "airCushion"}) {
        find(path)->on(rt::Mouse::down).emit(event);
        find(path)->on(rt::Mouse::click).emit(event);
    }
    for (const int key : {rt::keys::space, int{'2'}, rt::keys::space}) {
        pressKey(key);
        step(30);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(level().gravity(), normalGravity);
}

TEST_F(GameLevelTest, ALevelThatIsLeftInTheThickOfThingsLeavesNothingBehind) {
    play(R"(<insert group="teleport" x="300" y="400"/><insert group="teleport" n="2" x="450" y="400"/>
            <insert group="gravityButton" x="600" y="150"/><insert group="rotationLever" x="200" y="200"/>
            <zStar x="400" y="200"/><zAlienAngry name="alien" x="560" y="300"/>)" +
             crate("a", 300) + crate("b", 450),
         [](BasicSpecialLevel& script) {
             addShuttleAlien(script, "alien", {"a", 1_s, 0_s});
             // The handler holds the very clip it is registered on. The clip can expire only if
             // leaving the level also drops the handler.
             script.onPress(script.clip("alien"), [itself = script.clip("alien")] {});
         });
    framesUntil([&] { return level().stateTeleport == GameLevel::TeleportState::teleporting; });
    click(rt::Point{400, 200});
    click("btnGravity");
    pressAt({200, 200});
    input.mouseMove({220, 220});
    step(2);

    // Weak pointers watch the parts without keeping them alive, so any that has not expired is
    // still owned elsewhere.
    const std::weak_ptr<rt::DisplayObject> parts[] = {shell().level, level().zorvo, level().panelMenu, find("alien")};
    shell().backToMapFromLevel();
    step(100);
    // The lever was still held when the level was left, so this movement and release reach input
    // with an unfinished drag.
    input.mouseMove({240, 240});
    input.mouseUp();
    for (const auto& part : parts) EXPECT_TRUE(part.expired());
    for (const auto& sound : host.audio.played) {
        EXPECT_TRUE(sound->name != "SndSpace_RotateSomething3" || sound->isStopped);
    }
}

} // namespace
} // namespace game
