/*
 * Works the controls of a level with the pointer and checks what they change or report. Each test
 * plays a small layout, presses, drags or clicks, and steps frames in between, since several
 * controls refuse input while they animate. Controls that call a script function are checked
 * through a list that notes the argument of each call. The rest are checked by gravity, the hero's
 * movement or the filters on a clip.
 */
#include "support/LayoutTest.h"

#include <cmath>

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class ControlsTest : public tests::LayoutTest {
protected:
    /// Plays a layout whose script notes every call of the function of that name.
    void playCalling(const std::string& function, const std::string& children) {
        play(children, [this, function](BasicSpecialLevel& script) {
            script.publish(function, [this](double argument) { calls.push_back(argument); });
        });
    }

    std::vector<double> calls;
};

TEST_F(ControlsTest, TheGravityButtonIgnoresPressesUntilItsFlipHasPlayed) {
    play(R"(<insert group="gravityButton" x="400" y="200"/>)");
    click("btnGravity");
    step(2);
    click("btnGravity");
    // The first press turned gravity from 3 to -3. The second, two frames later, falls into the
    // animation and is ignored; otherwise gravity would be back at 3 here.
    EXPECT_EQ(level().gravity().y, -3);
    step(40);
    click("btnGravity");
    EXPECT_EQ(level().gravity().y, 3);
}

TEST_F(ControlsTest, TheTurnAroundTurnsTheHeroOnlyInItsZone) {
    play(R"(<insert group="turnAround" x="250" y="400"/>)");
    // The hero has not reached the zone yet, so this click must leave his direction alone.
    click("buttonTurn1");
    EXPECT_EQ(hero().direction, 1);
    framesUntil([&] { return heroAt().x > 250; });
    click("buttonTurn1");
    // A second click at once must not turn him back: 80 frames later he has to be well to the left
    // of the zone.
    click("buttonTurn1");
    step(80);
    EXPECT_LT(heroAt().x, 230);
}

TEST_F(ControlsTest, TheLeverReportsEachTurnAndTakesTheShortWayAcrossZero) {
    playCalling("updateRotator", R"(<insert group="rotationLever" x="300" y="250"/>)");
    // The press is level with the centre at (300, 250), so the drag starts at angle 0. From there
    // to 350 is reported as -10, and from 350 to 10 as 20. The step from 10 to 200 stays 190 and
    // is not turned into -170.
    pressAt({310, 250});
    for (const double degrees : {350, 10, 200, 10, 350}) {
        input.mouseMove({300 + 100 * std::cos(rt::toRadians(degrees)), 250 + 100 * std::sin(rt::toRadians(degrees))});
    }
    input.mouseUp();
    // Moving after the release must add no further turn to the list.
    input.mouseMove({300, 300});
    EXPECT_THAT(calls, Pointwise(DoubleNear(1e-6), std::vector{-10.0, 20.0, 190.0, -190.0, -20.0}));
    // One sound covers the whole drag and stops with the release.
    EXPECT_EQ(timesPlayed("SndSpace_RotateSomething3"), 1);
    EXPECT_TRUE(host.audio.played.back()->isStopped);
}

TEST_F(ControlsTest, ALeftRightButtonCallsInEveryFrameInWhichItIsHeld) {
    playCalling("steer", R"(<insert group="leftRightButton" x="300" y="250" dir="-1" call="steer"/>)");
    pressAt({300, 250});
    step(3);
    // The pointer leaves the button before the release, so a release outside must end the hold
    // too. The three frames after it add no calls.
    input.mouseMove({500, 250});
    input.mouseUp();
    step(3);
    EXPECT_THAT(calls, ElementsAre(-1, -1, -1));
}

TEST_F(ControlsTest, AnAirCushionLightsUpAndTakesClicksOnlyAtRest) {
    playCalling("puffPressed", R"(<insert group="airCushion" id="puff" x="300" y="400"/>)");
    click("puff");
    // Two frames after the first click the cushion is still moving, so the click that follows is
    // not counted.
    step(2);
    click("puff");
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_EQ(find("puff")->filters.size(), 2U);
    step(40);
    click("puff");
    EXPECT_EQ(calls.size(), 2U);

    input.mouseMove({600, 200});
    step(2);
    EXPECT_TRUE(find("puff")->filters.empty());
}

TEST_F(ControlsTest, HighlightsShowOnlyUnderThePointer) {
    using Type = LightObject::Type;
    // The numbers are filters on the clip. A self filter appears only under the pointer, while the
    // other types have one at rest and gain a second.
    for (const auto& [type, atRest, lit] : {std::tuple{Type::selfFilter, 0U, 1U},
                                            {Type::flower, 1U, 2U},
                                            {Type::leverDouble, 1U, 2U},
                                            {Type::lever1, 1U, 2U}}) {
        play(R"(<clip name="prop" x="300" y="250"><area radius="20"/><glow color="#fff"/></clip>)");
        const rt::ClipPtr prop = script().clip("prop");
        makeInviting(script(), prop, type);
        input.mouseMove({300, 250});
        EXPECT_EQ(prop->filters.size(), lit);
        input.mouseMove({400, 250});
        EXPECT_EQ(prop->filters.size(), atRest);
    }

    // Taking the hand cursor away marks the lever as disabled. After one frame even the filter it
    // had at rest is gone.
    script().clip("prop")->handCursor = false;
    step();
    input.mouseMove({300, 250});
    EXPECT_TRUE(find("prop")->filters.empty()) << "a disabled lever's highlight has ended";
}

} // namespace
} // namespace game
