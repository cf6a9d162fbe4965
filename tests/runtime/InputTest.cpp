/*
 * Sends pointer moves, presses and clicks at fixed points to a small scene and checks who hears of
 * them. Listeners add to one string, which a test compares with the order it expects, so an empty
 * string means that nobody was told.
 */
#include "support/EngineTest.h"

namespace tests {
namespace {

/// Two discs in a holder, the upper one over the right half of the lower.
class InputTest : public EngineTest {
protected:
    InputTest() { stage.addChild(holder); }

    void listen(rt::Mouse kind) {
        for (const auto& clip : {lower, upper, holder}) {
            clip->on(kind).connect(scope, [this](rt::MouseEvent& event) { heard += event.currentTarget->name + " "; });
        }
    }

    // The lower disc covers x 50 to 150 and the upper 100 to 200. The holder must stay declared
    // before the two clips that are looked up in it, as members are initialised in this order.
    rt::ClipPtr holder = clipFrom(R"(<clip>
        <area name='lower' x='100' y='100' radius='50'/><area name='upper' x='150' y='100' radius='50' button='true'/>
    </clip>)");
    rt::ClipPtr lower = holder->clip("lower");
    rt::ClipPtr upper = holder->clip("upper");
    rt::Scope scope;
    std::string heard;
};

TEST_F(InputTest, TopmostTakesTheClickWhichBubbles) {
    holder->name = "holder";
    listen(rt::Mouse::click);
    // Changes add up from step to step: the upper disc is still at alpha 0 when it is made visible
    // again.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "upper holder "},
        {[&] { upper->setAlpha(0); }, "upper holder "},
        {[&] { upper->visible = false; }, "lower holder "},
        {[&] { upper->visible = true, upper->setMouseInput(false); }, "lower holder "},
        {[&] { holder->mouseChildren = false; }, "holder "},
        {[&] { holder->mouseEnabled = false; }, ""},
    };
    for (const auto& [change, expected] : steps) {
        change();
        click({125, 100});
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOnTheSameShape) {
    listen(rt::Mouse::click);
    // Inside the square round the lower disc but about 64 from its centre, so outside its radius
    // of 50.
    click({55, 55});
    input.mouseMove({70, 100});
    input.mouseDown();
    input.mouseMove({180, 100});
    input.mouseUp();
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, WhatIsOffTheStageTakesNoClick) {
    listen(rt::Mouse::click);
    upper->setX(-100);
    click({-100, 100});
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, ThingsMovingUnderARestingPointerGetOverAndOut) {
    upper->on(rt::Mouse::over).connect(scope, [&] { heard += "over "; });
    upper->on(rt::Mouse::out).connect(scope, [&] { heard += "out "; });
    input.mouseMove({400, 100});
    upper->setX(400);
    step();
    EXPECT_TRUE(input.showsHandCursor());
    upper->removeFromParent();
    step();
    EXPECT_FALSE(input.showsHandCursor());
    EXPECT_EQ(heard, "over out ");
}

TEST_F(InputTest, DragKeepsItsGripAndStaysOnItsTrack) {
    input.mouseMove({160, 90});
    // The disc at 150, 100 is gripped 10 right of and 10 above its centre. The pointer at 200, 300
    // asks for 190, 310, and the track, which has no height, brings that back to 190, 100.
    upper->startDrag({100, 100, 200, 0});
    input.mouseMove({200, 300});
    EXPECT_EQ(upper->position(), (rt::Point{190, 100}));
    input.mouseMove({600, 0});
    upper->stopDrag();
    input.mouseMove({200, 0});
    EXPECT_EQ(upper->position(), (rt::Point{300, 100}));
}

TEST_F(InputTest, ContextMenuRunsItsItemOrClosesWithoutAClick) {
    listen(rt::Mouse::click);
    holder->contextMenu = {{"More", [&] { heard += "chosen"; }}};
    // The first click lands on the lower disc, beside the menu, and must not reach its listener;
    // the second picks the item.
    for (const rt::Point next : {rt::Point{100, 100}, {410, 310}}) {
        input.mouseMove({400, 300});
        input.contextClick();
        click(next);
        EXPECT_EQ(stage.numChildren(), 1);
    }
    EXPECT_EQ(heard, "chosen");
}

} // namespace
} // namespace tests
