/*
 * Checks the services that a level script builds on: delayed calls, triggers, followers, the depth
 * list, stars and ready-made props. A test passes its script as a function to play, or reaches for
 * script() afterwards, and then lets frames pass so that the registered handlers can run.
 */
#include "game/general/interfaces/PanelMenu.h"
#include "game/levels/special/EmptySpecialLevel.h"
#include "support/LayoutTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ScriptTest = tests::LayoutTest;

TEST_F(ScriptTest, AScriptThatFailsToStartGivesWayToTheEmptyOneWithAllItsHandlers) {
    bool wasCalled = false;
    play("", [&](BasicSpecialLevel& script) {
        // Registered before the failing line on purpose: the handler is already in place when the
        // script breaks off and has to vanish with it.
        script.after(1_frames, [&] { wasCalled = true; });
        script.clip("missing");
    });
    step(5);
    EXPECT_TRUE(dynamic_cast<EmptySpecialLevel*>(&script()));
    EXPECT_FALSE(wasCalled);
    expectedFailures = 1;
}

TEST_F(ScriptTest, TriggersFireOnceInOrderAndAMissingFunctionStopsNoOther) {
    std::vector<std::string> fired;
    play(R"(<insert group="sensor" id="zone" x="150" y="380"/><insert group="sensor" id="renamed" x="150" y="380"/>
            <zTrigger sensorBody="zone" interactBody="Zorvo" functionName="first"/>
            <zTrigger sensorBody="zone" interactBody="zorvo" functionName="missing"/>
            <zTrigger sensorBody="zone" interactBody="" functionName="never"/>
            <zTrigger sensorBody="renamed" interactBody="Zorvo" functionName="never"/>
            <zTrigger sensorBody="zone" interactBody="Zorvo" functionName="second"/>)",
         [&](BasicSpecialLevel& script) {
             // The loader knew this body as "renamed". With the name cleared, its trigger must not
             // fire, although the hero crosses the sensor.
             script.body("renamed")->name = "";
             script.once([&script] { return script.zorvoBody->touches(script.body("zone")); },
                         [&] { fired.emplace_back("event"); });
             for (const auto* name : {"first", "second", "never"}) {
                 // The name is captured by value because the loop variable is gone by the time the
                 // trigger calls the function.
                 script.publish(name, [&fired, name] { fired.emplace_back(name); });
             }
         });
    step(150);
    // The event waits for the same contact and was registered in the script's start, yet it comes
    // after the triggers of that contact.
    EXPECT_THAT(fired, testing::ElementsAre("first", "second", "event"));
    expectedFailures = 1;
}

TEST_F(ScriptTest, FollowersKeepTheOffsetsOfTheirRegistration) {
    play(R"(<clip name="leader" x="300" y="200"/><clip name="tail" x="330" y="200" rotation="10"/>
            <zBox name="first" x="300" y="230" width="9" height="9"/><zBox name="second" x="360" y="230" width="9" height="9"/>)");
    const rt::ClipPtr leader = script().clip("leader");
    const rt::ClipPtr tail = script().clip("tail");
    script().addObjectFollower(leader, body("first"));
    script().addObjectFollower(body("first"), body("second"), false);
    // The last argument registers this follower without starting it, which is why the tail stays
    // at 330 until it is started by its name.
    script().addObjectFollower(body("first"), tail, true, "tail", false);
    script().addObjectFollower(script().getMcByName("missing"), leader);

    // Offsets are added without being turned. The first box goes to (310, 150 + 30), and the
    // second keeps level with it at 180 and, registered with false, at angle 0. The tail, 30 to
    // the right of the first box, later gets x = 340 and rotation 10 + 90 = 100.
    leader->setPosition({310, 150});
    leader->setRotation(90);
    step();
    EXPECT_NEAR(body("second")->pixelPosition().y, 180, 1e-3);
    EXPECT_EQ(body("second")->angle(), 0);
    EXPECT_EQ(tail->x(), 330);

    script().startUpdateObjectFollower("tail");
    step();
    // The tail now follows a body that no longer exists. The next frame must leave it where it
    // was.
    level().destroyBody(body("first"));
    step();
    EXPECT_NEAR(tail->x(), 340, 1e-3);
    EXPECT_NEAR(tail->rotation(), 100, 1e-3);
}

TEST_F(ScriptTest, TheDepthListIsAppliedOnce) {
    play(R"(<clip name="a"/><clip name="b"/>)");
    // The list also holds a null and a star that was not added to the level; both must be passed
    // over. The last entry, a, ends on top, and had the second list been applied, b would be there
    // instead.
    const rt::ClipPtr a = script().clip("a");
    script().deepArray = {script().clip("b"), nullptr, rt::makeClip("zStar"), a};
    step();
    script().deepArray = {script().clip("b")};
    step();
    EXPECT_EQ(level().children().back(), a);
}

TEST_F(ScriptTest, StarsFlyToTheSlotsInTheOrderOfTheirCollection) {
    play(R"(<zStar name="star1" x="200" y="200"/><zStar name="star2" x="400" y="200"/>)");
    click("star2");
    step(5);
    click("star1");
    EXPECT_TRUE(script().iStarCollected("star1"));
    EXPECT_FALSE(level().findChild("star1"));
    // Star2 has then had 50 frames and star1 45, and both have arrived. The first slot goes to
    // star2 because it was clicked first, whatever the names say.
    step(45);
    EXPECT_EQ(script().star("star2").mc->position(), (rt::Point{235.2, 497.75}));
    EXPECT_EQ(script().star("star1").mc->position(), (rt::Point{275.15, 497.75}));
    EXPECT_EQ(timesPlayed("SndSpace_star2"), 1);
    step(10);
    EXPECT_FALSE(script().star("star1").mc->parent());
}

TEST_F(ScriptTest, AOneShotPropFreesItsStarAtItsFirstPressOnly) {
    play(
        R"(<zStar name="star1" x="200" y="200"/><clip name="balloon" x="400" y="200" frames="50"><area radius="20"/></clip>)",
        [](auto& script) { addBalloon(script, script.clip("balloon"), "star1"); });
    // Until the balloon is pressed, the star must not react, so the score stays at 0.
    click(rt::Point{200, 200});
    EXPECT_EQ(PanelMenu::starScore, 0);
    click("balloon");
    click("balloon");
    click(rt::Point{200, 200});
    EXPECT_EQ(PanelMenu::starScore, 1);
    EXPECT_EQ(timesPlayed("SndSpace_GoodPop"), 1);
}

TEST_F(ScriptTest, ABlinkingBarrierKillsFromHalfwayInUntilItStartsToFade) {
    play(R"(<insert group="electricBarrier" id="barMc" body="bar" x="620" y="400"/>)", [](auto& script) {
        blinkBarrier(script, {script.body("bar"), script.clip("barMc")});
    });
    // The first change comes after 60 frames; from then on stretches of 110 and 70 alternate, a
    // cycle of 180.
    for (const int phase : {60, 110, 70, 110}) {
        // A copy is needed here: a reference would follow the change and the comparison would
        // never differ.
        const std::string before = body("bar")->bodyType;
        EXPECT_EQ(framesUntil([&] { return body("bar")->bodyType != before; }), phase);
    }
}

} // namespace
} // namespace game
