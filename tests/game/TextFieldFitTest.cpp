/*
 * Checks how a text box shrinks its text to fit, picks its font, refuses bad attributes and lays
 * out later changes. A helper builds one box from markup with a starting size of 20, and the tests
 * read the resulting text field. Parameters changed afterwards take effect only when a frame is
 * stepped.
 */
#include "game/localisation/TextFieldFit.h"

#include "runtime/core/Error.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

class TextFieldFitTest : public EngineTest {
protected:
    std::shared_ptr<game::TextFieldFit> place(const std::string& attributes) {
        // The tag has to be bound to its class before markup that uses it is built.
        game::TextFieldFit::bindTo(engine.library());
        holder = clipFrom("<clip><TextFieldFit name='fit' textSize='20' bold='true' " + attributes + "/></clip>");
        return holder->findChild<game::TextFieldFit>("fit");
    }

    // Owns the clip around the box while a test looks at it; placing another box replaces it.
    rt::ClipPtr holder;
};

TEST_F(TextFieldFitTest, TakesTheLargestSizeThatFits) {
    EXPECT_EQ(place("text='Go' width='100' height='40'")->textField().format().size, 20);

    const rt::TextField& shrunk = place("text='Walkthrough' multiline='true' width='90' height='80'")->textField();
    const double size = shrunk.format().size;
    EXPECT_LE(shrunk.textWidth(), 86);
    // The box of 90 leaves 86 for the text. Scaling the measured width to one size more must
    // overflow, which proves that the size is the largest that fits and not just one that does.
    EXPECT_GT(shrunk.textWidth() * (size + 1) / size, 86);

    // With a space the text can wrap and keeps size 20, whereas the single word above had to
    // shrink.
    EXPECT_EQ(place("text='Walk through' multiline='true' width='90' height='80'")->textField().format().size, 20);

    // Shrinking ends at size 4 even when the text still does not fit; the trace then reports 3px.
    EXPECT_EQ(place("text='Never' width='5' height='5'")->textField().format().size, 4);
    EXPECT_TRUE(host.traceLog.contains("Text resised to 3px"));
}

TEST_F(TextFieldFitTest, AFieldThatDoesNotEmbedTakesTheSystemsFont) {
    const auto widthWith = [&](const std::string& font) {
        return place("text='Walkthrough' width='300' height='40' " + font)->textField().textWidth();
    };
    // Shows that the two fonts differ in width, without which the equality below would prove
    // nothing.
    EXPECT_NE(widthWith("font='Comfortaa'"), widthWith("font='_sans'"));
    EXPECT_EQ(widthWith("font='Comfortaa' embedFonts='false'"), widthWith("font='_sans'"));
}

TEST_F(TextFieldFitTest, RefusesAGlowOfMorePassesThanItCanDraw) {
    for (const char* passes : {"16", "1e30", "-1", "1.5"}) {
        EXPECT_THROW(place(fmt::format("text='Go' width='100' height='40' glowQuality='{}'", passes)), rt::Error)
            << passes;
    }
    EXPECT_EQ(place("text='Go' width='100' height='40' glowQuality='3'")->parameters().glowQuality, 3);
}

TEST_F(TextFieldFitTest, RefusesASizeThatNoBoxCouldHold) {
    game::TextFieldFit::bindTo(engine.library());
    for (const char* size : {"1001", "0", "-5"}) {
        EXPECT_THROW(
            clipFrom(fmt::format("<clip><TextFieldFit text='Go' width='100' height='40' textSize='{}'/></clip>", size)),
            rt::Error)
            << size;
    }
}

TEST_F(TextFieldFitTest, LaysOutAChangeOnTheNextFrame) {
    const auto fit = place("text='Go' width='100' height='60'");
    auto parameters = fit->parameters();
    parameters.vAlign = "bottom";
    fit->setParameters(parameters);
    // Setting the parameters leaves the field where it was until the next frame. Then its lower
    // edge meets the box height of 60.
    EXPECT_EQ(fit->textField().y(), 0);
    step();
    EXPECT_DOUBLE_EQ(fit->textField().boundsInParent().bottom(), 60);
}

} // namespace
} // namespace tests
