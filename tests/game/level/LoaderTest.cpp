/*
 * Checks how markers in a layout become bodies, joints, doors and an ordered stack of pictures.
 * Most tests load a layout through play and then probe the outcome: points inside or outside a
 * body, masses, joints, or the names of the children. The last two feed in markers that cannot be
 * built and state how many failures are expected to be reported.
 */
#include "game/levels/LevelsParameters.h"
#include "support/LayoutTest.h"

#include <cmath>

#include <gmock/gmock.h>

namespace game {
namespace {

class LoaderTest : public tests::LayoutTest {
protected:
    // Lists the level's children from the bottom up. The hero is entered as "hero" if he has no
    // name, so that his place can be checked; other nameless children are skipped.
    std::vector<std::string> namedChildren() const {
        std::vector<std::string> names;
        for (const auto& child : level().children()) {
            if (child == level().zorvo || !child->name.empty()) {
                names.push_back(child->name.empty() ? "hero" : child->name);
            }
        }
        return names;
    }
    // Takes the point in stage pixels and converts it, because bodies work in metres.
    bool covers(std::string_view name, rt::Point point) const { return body(name)->contains(toMetres(point)); }
};

TEST_F(LoaderTest, BodiesTakeTheirMarkersUnrotatedSizeAndMoveTheirPictures) {
    play(
        R"(<zBox name="plank" x="300" y="200" width="60" height="20" rotation="89.96" userDataMc="plankMc" bodyType="a"/>
            <zCircle name="ball" x="400" y="200" width="30.9" height="30.9" type="dynamic" userDataMc="nothing"/>
            <clip name="plankMc"/>)");
    // The marker says 89.96, yet the body has to stand at 90 to within 0.0001, so an almost right
    // angle is straightened.
    EXPECT_NEAR(rt::toDegrees(body("plank")->angle()), 90, 1e-4);
    // Turned upright, the plank reaches 30 pixels up and down but only 10 to each side: (309, 229)
    // is just inside and (311, 200) just outside.
    EXPECT_TRUE(covers("plank", {309, 229}));
    EXPECT_FALSE(covers("plank", {311, 200}));
    EXPECT_EQ(body("plank")->bodyType, "a");
    EXPECT_NEAR(level().clip("plankMc")->y(), 200, 1e-3);

    // The width 30.9 is cut down to 30, which gives radius 15: 14.9 is inside and 15.2 outside.
    // With the fraction kept, the radius would be 15.45 and the second point would be covered.
    EXPECT_TRUE(covers("ball", {414.9, 200}));
    EXPECT_FALSE(covers("ball", {415.2, 200}));
    EXPECT_FALSE(body("ball")->userData);
    EXPECT_FALSE(body("")) << "no name is not a name";
}

TEST_F(LoaderTest, ACompoundBodyStandsAtItsDesignClipAndMayKeepEachPartsDensity) {
    // Each part measures 30 by 30 pixels, which is one square metre. Density -1 keeps the
    // densities of the parts, 2 + 3 = 5, while 1 replaces both, 1 + 1 = 2.
    for (const auto& [density, mass] : {std::pair{"-1", 5.0}, {"1", 2.0}}) {
        play(fmt::format(R"(<zPolyShape name="cart" polyShapeMc="cart_DG" type="dynamic" density="{}"/>
            <clip name="cart_DG" x="300" y="200" rotation="90">
              <zBox x="40" width="30" height="30" density="2"/><zSpring x="-40" width="30" height="30" density="3"/><clip/>
            </clip>)",
                         density));
        EXPECT_NEAR(body("cart")->mass(), mass, 1e-4);
        // The rotation of the design clip by 90 degrees turns the offsets of 40 and -40 in x into
        // offsets in y. The parts end up below and above the clip's position, with a gap at the
        // centre.
        EXPECT_TRUE(covers("cart", {300, 240}) && covers("cart", {300, 160}));
        EXPECT_FALSE(covers("cart", {300, 200}));
    }
}

TEST_F(LoaderTest, PicturesKeepTheirOrderUnderTheHeroButForThoseThatAreRaisedOrDropped) {
    // A deep of 1 puts b at index 1, right above the background, and -1 puts front directly under
    // the hero. The design clip, the stray spring and the lever's crank must not appear among the
    // level's own pictures, even though one of them has a zDeepMc marker.
    play(R"(<clip name="startTube"/><clip name="a"/><clip name="backgroundMc"/><clip name="front"/><clip name="b"/>
            <clip name="shape_DG"/><zSpring name="stray"/><clip name="forceButtonCover"/>
            <zRotationLever mc="crank"/><clip name="crank"/><clip name="c"/>
            <zDeepMc mc="front" deep="-1"/><zDeepMc mc="b" deep="1"/><zDeepMc mc="shape_DG" deep="0"/>)");
    EXPECT_THAT(namedChildren(),
                testing::ElementsAre("backgroundMc", "b", "a", "c", "forceButtonCover", "front", "hero", "startTube"));
}

TEST_F(LoaderTest, RevoluteMarkersHingeWhatLiesUnderThem) {
    // The wheel lies alone under its marker and is hinged to an anchor. At x = 400 the post (390
    // to 410) and the arm (395 to 465) overlap, so they are joined to each other. Nothing lies at
    // 550, and that marker adds no body.
    play(R"(<zCircle name="wheel" x="200" y="200" width="40" height="40" type="dynamic"/>
            <zRevoluteJoint x="200" y="200" motorSpeed="3"/>
            <zBox name="post" x="400" y="200" width="20" height="20"/>
            <zBox name="arm" x="430" y="200" width="70" height="10" type="dynamic"/>
            <zRevoluteJoint x="400" y="200"/><zRevoluteJoint x="550" y="200"/>)");
    step(20);
    EXPECT_NEAR(body("wheel")->pixelPosition().y, 200, 0.1);
    EXPECT_NEAR(body("wheel")->angularVelocity(), 0.6, 1e-3);
    EXPECT_EQ(body("post")->joints(), body("arm")->joints());
    EXPECT_GT(body("arm")->angle(), 0.1);
    EXPECT_EQ(level().bodies().size(), 7U) << "the room, the hero, these three and one anchor";
}

TEST_F(LoaderTest, DistanceMarkersJoinTheFirstAndLastOfEachGroup) {
    // Group a runs from (200, 150) to (200, 250) and holds the lamp; its middle marker, on the
    // bob, is passed over. Group b ties the bob to (400, 150) with a rod of 60 pixels. A group of
    // one marker makes no joint, which leaves two in all.
    play(R"(<zCircle name="lamp" x="200" y="250" width="20" height="20" type="dynamic"/>
            <zCircle name="bob" x="460" y="150" width="20" height="20" type="dynamic"/>
            <zDistanceJoint groupName="a" x="200" y="150"/><zDistanceJoint groupName="b" x="400" y="150"/>
            <zDistanceJoint groupName="a" x="460" y="150"/><zDistanceJoint groupName="lone" x="200" y="250"/>
            <zDistanceJoint groupName="b" x="460" y="150"/><zDistanceJoint groupName="a" x="200" y="250"/>)");
    step(30);
    EXPECT_NEAR(body("lamp")->pixelPosition().y, 250, 0.5);
    const rt::Point rod = body("bob")->pixelPosition() - rt::Point{400, 150};
    EXPECT_NEAR(std::hypot(rod.x, rod.y), 60, 0.5);
    EXPECT_GT(rod.y, 20);
    EXPECT_EQ(body("lamp")->joints().size() + body("bob")->joints().size(), 2U);
}

TEST_F(LoaderTest, APictureNamedAfterTheLayoutBecomesAStillCopy) {
    engine.library().addClips("test", R"(<art>
        <clip name="Rastered"><Rastered_sky name="sky" x="30" scale="2"/></clip>
        <clip name="Rastered_sky" frames="9"><zStar x="50"/></clip></art>)");
    const RegisterScript<BasicSpecialLevel> registered("SpecialRastered");
    LevelsParameters::levelsArr[1] = "Rastered";
    const auto sky = startLevel(1).findChild("sky");
    ASSERT_TRUE(sky);
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::Clip>(sky));
    // The star's offset is doubled by the scale and added to the position of the picture: 30 + 2 *
    // 50 = 130.
    EXPECT_NEAR(sky->boundsOnStage().centre().x, 130, 1);
}

TEST_F(LoaderTest, AMarkerThatMakesNoSenseIsReportedAndLeftOut) {
    play(R"(<zBox name="flat" width="0" height="10"/><zPolyShape polyShapeMc="nothing"/><zTurnAround/>
            <zDistanceJoint x="100" y="420"/><zDistanceJoint x="200" y="420"/>
            <zConveyor arrObject="missing"/><zComponentDoor name="door" body="missing"/>)");
    // Names a door that was left out. The call has to cope with that and add nothing to the
    // reports.
    level().onActivateMovingBody({"door"});
    step(10);
    EXPECT_FALSE(body("flat"));
    // One report each for the box, the shape, the turn marker, the conveyor and the door, and one
    // for the two distance markers together.
    expectedFailures = 6;
}

TEST_F(LoaderTest, ACountOrADepthThatIsNoWholeNumberInRangeIsReportedAndLeftOut) {
    play(R"(<zBox name="hatch" x="300" y="200" width="80" height="10"/>
            <zComponentDoor name="a" body="hatch" partCount="-1"/><zComponentDoor name="b" body="hatch" partCount="2.5"/>
            <zComponentDoor name="c" body="hatch" partCount="101"/><zComponentDoor name="d" body="hatch" partCount="1e30"/>
            <zDeepMc mc="hatchMc" deep="1e30"/><clip name="hatchMc"/>
            <zDistanceJoint x="100" y="420" deep="-3e9"/><zDistanceJoint x="200" y="420"/>)");
    EXPECT_TRUE(level().addDeviceInArray.empty());
    // Four come from the part counts, one from the depth of the zDeepMc marker and one from the
    // distance markers, where -3e9 does not fit a 32-bit integer.
    expectedFailures = 6;
}

} // namespace
} // namespace game
