/*
 * Plays small layouts with doors, teleports, gears, platforms, force fields and aliens, and checks
 * their timing and positions frame by frame. The hero mostly walks by himself, so a layout decides
 * what he meets and a test only steps until it has happened. Devices are looked up by name in the
 * script and bodies by their own names. Some are prepared in the callback given to play, before
 * the first frames run.
 */
#include "game/general/mechanism/Ant.h"
#include "support/LayoutTest.h"

#include <cmath>

namespace game {
namespace {

using Teleports = GameLevel::TeleportState;

class DevicesTest : public tests::LayoutTest {
protected:
    // The crate already stands on the second teleport, so the swap begins as soon as the hero
    // reaches the first. This returns while the swap is still under way.
    void playTeleports() {
        play(R"(<insert group="teleport" x="160" y="400"/><insert group="teleport" n="2" x="450" y="400"/>)" +
             crate("box", 440));
        framesUntil([&] { return level().stateTeleport == Teleports::teleporting; });
    }
};

TEST_F(DevicesTest, AFloorButtonWorksItsDoorLampAndFunctionOnceOrBothWays) {
    for (const bool isOneShot : {true, false}) {
        int calls = 0;
        // The list of lamps also names one that is not in the layout; the button has to work all
        // the same.
        play(fmt::format(R"(<insert group="treadButton" x="150" y="400" once="{}" doors="compDoor1"
                                    lamps="buttonLight1 missing" call="pressed"/>
                            <insert group="door" x="500" y="400" lamp="1"/>)",
                         isOneShot),
             [&](BasicSpecialLevel& script) { script.publish("pressed", [&] { ++calls; }); });
        const auto& button = script().device<QX_TreadButton>("button1");
        // A closed door has a solid body and a shifted sprite. When open, the body is a sensor
        // that lets things through and the sprite is back at 0.
        EXPECT_FALSE(body("componenDoor1_body")->isSensor());
        EXPECT_GT(script().clip("componenDoor1_sprite")->children().back()->y(), 0);

        framesUntil([&] { return button.isPressed; });
        EXPECT_TRUE(body("componenDoor1_body")->isSensor());
        // The body opens at once, but the lamp and the sprite need some frames to follow.
        step(13);
        EXPECT_EQ(script().clip("buttonLight1")->currentLabel(), "butPress");
        EXPECT_EQ(script().clip("componenDoor1_sprite")->children().back()->y(), 0);

        // Long enough for the hero to walk off the button. A one-shot button stays pressed after
        // its single call; the other is released, closes its door and calls a second time.
        step(120);
        EXPECT_EQ(button.isPressed, isOneShot);
        EXPECT_EQ(script().device<QX_ComponentDoor>("compDoor1").isOpenDoor(), isOneShot);
        EXPECT_EQ(calls, isOneShot ? 1 : 2);
    }
}

TEST_F(DevicesTest, TeleportsSwapTwoBodiesAndWaitUntilOneHasLeft) {
    playTeleports();
    framesUntil([&] { return level().stateTeleport != Teleports::teleporting; });
    EXPECT_NEAR(heroAt().x, 450, 3);
    EXPECT_NEAR(body("box")->pixelPosition().x, 160, 3);
    step(30);
    // The hero still stands on the second teleport. Once he has walked off, the teleports are
    // ready again, although the crate has not moved from the first.
    EXPECT_EQ(level().stateTeleport, Teleports::waitingLeaveBodies);
    step(100);
    EXPECT_EQ(level().stateTeleport, Teleports::waiting2Bodies);
    EXPECT_EQ(timesPlayed("SndSpace_Ch3_L5_GenieHides"), 1);
}

TEST_F(DevicesTest, ASwapFinishesWhenTheTeleportsAreSwitchedOffOrABodyIsLost) {
    playTeleports();
    // Switching off in mid-swap must not strand the bodies. The hero still arrives and walks on,
    // the crate moves freely again, and the end of the swap does not overwrite the off state.
    level().stateTeleport = Teleports::off;
    step(100);
    EXPECT_GT(heroAt().x, 460);
    EXPECT_TRUE(body("box")->isDynamic());
    EXPECT_EQ(level().stateTeleport, Teleports::off);

    playTeleports();
    // With his partner gone the hero is not sent across; he goes on walking from the first
    // teleport.
    level().destroyBody(body("box"));
    step(100);
    EXPECT_GT(heroAt().x, 170);
    EXPECT_LT(heroAt().x, 300);
}

TEST_F(DevicesTest, AConveyorWaitsToBeStartedAndWrapsItsAnglesUnseen) {
    play(R"(<insert group="gearTrain" x="300" y="250" count="3" speed="3"/>)",
         [](BasicSpecialLevel& script) { script.device<QX_Conveyor>("conveyor").statusMotor = false; });
    const Body first = body("circle1_Body");
    const Body last = body("circle3_Body");
    step(10);
    EXPECT_EQ(last->angle(), 0);

    script().device<QX_Conveyor>("conveyor").playConveyor(true);
    step(10);
    EXPECT_NEAR(last->angularVelocity(), -3, 1e-3);
    // An angle far beyond a full turn has to be wrapped: -10001 + 28 * 360 = 79 degrees, about 1.4
    // radians and so below 2.
    first->setAngle(rt::toRadians(-10001));
    const double before = last->angle();
    step();
    EXPECT_LT(std::abs(first->angle()), 2);
    // At -3 radians a second one frame turns the gear by -0.1, which is a thirtieth of a second.
    // The remainder drops whole turns, so it does not matter whether this gear was wrapped in
    // between.
    EXPECT_NEAR(std::remainder(last->angle() - before, rt::toRadians(360)), -0.1, 1e-3);
}

TEST_F(DevicesTest, AHeroWhoFallsAlongAWallDoesNotJamTheGearBelow) {
    // Drops the hero along the wall from four heights, so that he meets the gear at different
    // speeds. The gear must not be pushed out of place.
    for (const int y : {130, 190, 250, 290}) {
        play(fmt::format(R"(<zBox x="290" y="235" width="20" height="270" friction="1"/>
                            <insert group="gearTrain" x="300" y="340" count="3"/><zZorvo x="321" y="{}"/>)",
                         y),
             [](auto& script) { tossHero(script, {}); });
        step(160);
        EXPECT_NEAR(body("circle1_Body")->pixelPosition().y, 355, 1) << "from y " << y;
    }
}

TEST_F(DevicesTest, ADraggedPlatformStaysOnItsTrackAndCanCarryTheHero) {
    play(R"(<insert group="dragPlatform" x="200" y="250"/><zZorvo x="200" y="228"/>)",
         [](auto& script) { tossHero(script, {}); });
    auto& platform = script().device<QX_Platform>("dragPlatform1");
    // The track starts at (200, 250) and runs 90 to the right, so the platform can get no further
    // than x = 290.
    platform.path = {200, 250, 90, 0};
    // The platform does not carry anyone by itself; this has to run in each frame. The connection
    // is tied to the script's scope.
    engine.tick.connect(script().scope, [&] { carryHero(script(), platform); });
    step(30);

    pressAt({200, 275});
    for (int frame = 1; frame <= 40; ++frame) {
        input.mouseMove({200.0 + 3 * frame, 275.0 + frame});
        step();
        // The pointer moves 3 pixels a frame, reported as a shift of 0.1. After 30 frames the 90
        // pixels are used up, and the shift must fall to 0 although the pointer goes on.
        EXPECT_NEAR(platform.shift, frame <= 30 ? 0.1 : 0, 1e-4);
    }
    input.mouseUp();
    // After the release the platform no longer follows. It also stayed at y = 250, although the
    // pointer moved down during the drag.
    input.mouseMove({100, 275});
    EXPECT_EQ(platform.mc->position(), (rt::Point{290, 250}));
    EXPECT_NEAR(heroAt().x, 290, 4);
}

TEST_F(DevicesTest, AForceFieldHoldsWhatFallsIntoItUntilItIsSwitchedOff) {
    play(R"(<insert group="forceField" x="400" y="250"/><zAlienAngry name="alien" x="420" y="140"/>)");
    const Body alien = script().device<QX_AlienAngry>("alien").alienBody;
    click("forceButton1");
    step(120);
    // The field holds the falling alien near y = 180. Once it is switched off, he drops and rests
    // 26.5 above the floor.
    EXPECT_NEAR(alien->pixelPosition().y, 180, 8);
    EXPECT_TRUE(find("forceButton1/tok"));

    click("forceButton1");
    step(120);
    EXPECT_NEAR(alien->pixelPosition().y, floorY - 26.5, 1);
    EXPECT_FALSE(find("forceButton1/tok"));
}

TEST_F(DevicesTest, AShuttleAlienFliesToAndFroAndEatsTheHeroItMeets) {
    play(R"(<zAlienAngry name="alien" x="600" y="374"/><insert group="position" id="end" x="400" y="200"/>)",
         [](auto& script) {
             addShuttleAlien(script, "alien", {"end", 40_frames, 20_frames});
         });
    const auto& alien = script().device<QX_AlienAngry>("alien");
    // A wait of 20 frames and a flight of 40 alternate. He is still at 600 after 20 frames and
    // halfway at 500 after 40. By 80 he has arrived and waited at 400, by 120 he is back at 600,
    // and at 160 he is halfway again.
    for (const auto& [frames, x] : {std::pair{20, 600}, {20, 500}, {40, 400}, {40, 600}, {40, 500}}) {
        step(frames);
        EXPECT_NEAR(alien.alienBody->pixelPosition().x, x, 0.01);
    }

    framesUntil([&] { return alien.isTouchedZorvo; });
    EXPECT_EQ(framesUntil([&] { return hasEnded(); }), 125);
    EXPECT_EQ(hero().alpha(), 0);
    EXPECT_EQ(alien.alienMc->position(), hero().position());
}

TEST_F(DevicesTest, AHuntingAlienTakesAtLeastHalfASecond) {
    play(R"(<zAlienAngry name="alien" x="600" y="374"/>)");
    // A tenth of a second is asked for, but the hero vanishes only after 20 frames, which is half
    // a second at 40 a second.
    script().device<QX_AlienAngry>("alien").onGetZorvo(0.1, {80, 374});
    EXPECT_EQ(framesUntil([&] { return hero().alpha() == 0; }), 20);
    EXPECT_NEAR(framesUntil([&] { return hasEnded(); }), 85, 1);
}

TEST_F(DevicesTest, TheKindAlienAndTheAntKeepTheirWayOnTheCeiling) {
    // The ant is made in the callback and not looked up by name, so its body is kept here for the
    // checks.
    Body ant;
    play(R"(<zAlien name="alien" x="400" y="374"/><AntMc name="antMc" x="460" y="374"/>)",
         [&](BasicSpecialLevel& script) {
             script.device<QX_Alien>("alien").setRotateDirection();
             ant = script.level->make<Ant>(*script.level, script.clip("antMc"))->body;
         });
    const auto& alien = script().device<QX_Alien>("alien");
    level().onGravityButtonPress();
    // After the flip both fall to the ceiling and walk on there. The alien must still move left
    // and the ant right, and the alien's picture is not rotated.
    step(140);
    EXPECT_NEAR(alien.mc->y(), ceilingY + 26.5, 1);
    EXPECT_NEAR(alien.body->linearVelocity().x, -1.06, 0.02);
    EXPECT_NEAR(ant->linearVelocity().x, 1.63, 0.02);
    EXPECT_EQ(alien.mc->rotation(), 0);
}

} // namespace
} // namespace game
