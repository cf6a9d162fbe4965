/*
 * Looks at each translated text box in the game's art, in each language, and checks that the text
 * fits, is large enough and can be drawn by its font. Clips are first gathered from the library,
 * including those nested in others. Those with a frame for the source language are then
 * instantiated and sent to the frame of each language in turn. Glyphs are checked through Pango,
 * separately from the game's own text drawing.
 */
#include "desktop/files/AssetsFolder.h"
#include "game/localisation/TextFieldFit.h"
#include "runtime/art/ClipDefinition.h"
#include "runtime/art/Texts.h"
#include "runtime/render/Cairo.h"
#include "support/EngineTest.h"

#include <pango/pangocairo.h>

namespace tests {
namespace {

constexpr double smallestReadableSize = 9;
// The measured text size leaves out the margin on either side, so both margins are added before
// comparing with the box.
constexpr double gutters = 2 * rt::TextField::gutter;

using Definition = std::shared_ptr<const rt::ClipDefinition>;

/// Adds the clip and every clip that it places on any frame.
void collect(const Definition& clip, std::set<Definition>& clips) {
    // A clip that is already in the set ends the walk here, so a clip used in many places is
    // visited once.
    if (!clips.insert(clip).second) return;
    for (const rt::Placement& placement : clip->placements) {
        if (const auto* inner = std::get_if<Definition>(&placement.content)) collect(*inner, clips);
    }
}

/// The characters of the text that this very font family cannot draw: all of them when it is not installed.
std::string missingGlyphs(const std::string& text, const std::string& family) {
    using Description = rt::Owned<PangoFontDescription, pango_font_description_free>;
    // Pango owns the default font map, so it is not released here, unlike the context, description
    // and font below.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    const rt::Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts));
    const Description wanted(pango_font_description_from_string((family + ", Bold 12").c_str()));
    const rt::Owned<PangoFont, g_object_unref> font(pango_font_map_load_font(fonts, context.get(), wanted.get()));
    // Pango silently loads a substitute when a family is not installed. Comparing the family of
    // the loaded font with the wanted one catches this, and the whole text then counts as missing.
    if (pango_font_description_get_family(Description(pango_font_describe(font.get())).get()) != family) return text;

    std::string missing;
    // Steps by UTF-8 character, not by byte, so that a missing character of several bytes is
    // copied whole. Line breaks are skipped, since they need no glyph.
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        if (*at != '\n' && !pango_font_has_char(font.get(), g_utf8_get_char(at))) {
            missing.append(at, g_utf8_next_char(at) - at);
        }
    }
    return missing;
}

std::string fontFor(const std::string& language) {
    if (language == "jp") return "MotoyaLMaru";
    return language == "cn" ? "WenQuanYi Micro Hei" : "Comfortaa";
}

void expectReadable(const game::TextFieldFit& box, const std::string& language) {
    const rt::TextField& field = box.textField();
    // Uses EXPECT throughout, so one box reports all its faults at once, each with the language,
    // text and box size from the trace.
    const rt::Rect room = box.localBounds();
    SCOPED_TRACE(fmt::format("{}: '{}' in {} x {}", language, field.text(), room.width, room.height));
    // A wrapped text is wider than its box when one of its words is.
    EXPECT_LE(field.textWidth() + gutters, room.width);
    EXPECT_LE(field.textHeight() + gutters, room.height);
    EXPECT_GE(field.format().size, smallestReadableSize);
    EXPECT_EQ(field.format().font, fontFor(language));
    EXPECT_EQ(missingGlyphs(field.text(), field.format().font), "");
}

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, EveryTextIsReadableInItsBoxInEveryLanguage) {
    rt::ArtLibrary& library = engine.library();
    game::TextFieldFit::bindTo(library);
    std::set<Definition> clips;
    // The shared library also lists the clips that other tests have added.
    for (const std::string& symbol : rt::ArtLibrary(desktop::assetsFolder()).symbolNames()) {
        // The names come from a fresh library, but the definitions come from the engine's own,
        // where the text box class has been bound.
        collect(library.definition(symbol), clips);
    }

    int boxes = 0;
    for (const Definition& definition : clips) {
        // Translated clips have one labelled frame per language. A clip without the label of the
        // source language has no texts to check.
        if (!definition->frameOfLabel(rt::Texts::sourceLanguage)) continue;
        const rt::ClipPtr clip = library.instantiate(definition);
        for (const std::string& language : library.texts().languages()) {
            clip->gotoAndStop(language);
            // Direct children are enough, because nested clips were collected as entries of their
            // own.
            for (const auto& child : clip->children()) {
                if (const auto* box = dynamic_cast<const game::TextFieldFit*>(child.get())) {
                    expectReadable(*box, language);
                    ++boxes;
                }
            }
        }
    }
    // Keeps the test from passing without having looked at a single box.
    EXPECT_GT(boxes, 0);
}

} // namespace
} // namespace tests
