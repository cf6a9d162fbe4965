/*
 * Tests how the art library reads clips, pictures and texts. The ArtCheckTest cases write a tiny
 * library to a temporary folder, damage one part of it and compare the reported faults, including
 * file and line. The ArtLibraryTest cases add clips to the engine's own library and look at the
 * objects built from them. Line numbers in the expected messages depend on where the test strings
 * break their lines.
 */
#include "runtime/art/Texts.h"
#include "runtime/core/Error.h"
#include "runtime/display/TextField.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using ArtLibraryTest = EngineTest;

/// The faults of a small library in which the files have that content.
std::vector<std::string> faultsWith(const std::map<std::string, std::string>& contents) {
    // The process id keeps tests that run at the same time in separate processes out of each
    // other's folder.
    const fs::path assets = fs::path(testing::TempDir()) / ("zorvo-art-" + std::to_string(getpid()));
    // A small library without faults, so that whatever is reported comes from the content passed
    // in.
    std::map<std::string, std::string> files{{"text/en_us.json", R"({"hello": "Hello"})"},
                                             {"art/a.svg", "<svg><symbol id='dot' viewBox='0 0 1 1'/></svg>"}};
    // Replaces the default file of that name, or adds a new one.
    for (const auto& [file, content] : contents) files[file] = content;
    for (const auto& [name, text] : files) {
        fs::create_directories((assets / name).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the library reads it.
        std::ofstream(assets / name) << text;
    }
    std::vector<std::string> faults;
    try {
        faults = rt::ArtLibrary(assets).check();
    } catch (const rt::Error& error) {
        // An error that stops the reading is returned as the only fault, so tests treat it like
        // those that check() lists.
        faults = {error.what()};
    }
    // The next call uses the same folder and must not find files left over from this one.
    fs::remove_all(assets);
    return faults;
}

std::vector<std::string> faultsWith(const std::string& file, const std::string& content) {
    return faultsWith({{file, content}});
}

TEST(ArtCheckTest, NamesTheFileAndLineOfAFaultyClip) {
    const std::pair<const char*, const char*> cases[] = {
        {"<place picture='#dot'></oops>", "mismatch"},
        {"<place picture='#spot'/>", "no picture 'a#spot'"},
        {"<Missing/>", "no symbol 'Missing'"},
        {"<A/>", "holds itself"},
        {"<place picture='#dot' colour='#fff'/>", "does not know 'colour'"},
        {"<place picture='#dot' x='left'/>", "not a number"},
        {"<place picture='#dot' x='{2*}'/>", "cannot work out"},
        {"<insert group='missing'/>", "no group 'missing'"},
        {"<stop frame='2'/>", "no frame 2"},
        {"<text width='9' height='9' textKey='bye'/>", "no text 'bye'"},
    };
    for (const auto& [child, reason] : cases) {
        // The wrapper puts the child on the third line, hence "a.xml:3: ". ElementsAre with one
        // matcher also demands that nothing else is reported.
        EXPECT_THAT(faultsWith("art/a.xml", std::string("<art>\n<clip name='A'>\n") + child + "\n</clip></art>"),
                    ElementsAre(testing::AllOf(HasSubstr("a.xml:3: "), HasSubstr(reason))));
    }
}

// All openings come first, then all closings: a depth of 2 with brackets gives "(())".
std::string nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

TEST(ArtCheckTest, RefusesNumbersOutOfRangeAndNestingTooDeep) {
    // The clip around these has 3 frames, so frame 4 is the first that does not exist. Others go
    // past what an int holds, such as 2147483648, or past a limit: 1000 times 1000 repeats make a
    // million elements against 100000 allowed, and 45 nested clips exceed 40.
    const std::pair<std::string, const char*> cases[] = {
        {"<place picture='#dot' from='-1'/>", "no frame -1"},
        {"<place picture='#dot' from='-100000000'/>", "no frame -100000000"},
        {"<place picture='#dot' until='4'/>", "no frame 4"},
        {"<place picture='#dot'><key frame='-5' x='1'/></place>", "no frame -5"},
        {"<place picture='#dot'><sway x='1' hold='2147483647'/></place>", "at most the 3 frames"},
        {"<stop frame='1e30'/>", "no frame 1e+30"},
        {"<goto frame='1' to='2147483648'/>", "no frame 2147483648"},
        {"<clip frames='1e30'/>", "at most 100000 frames"},
        {"<text width='9' height='9' size='3e6'/>", "size is above 0 and at most 1000"},
        {"<repeat count='1000'><repeat count='1000'><place picture='#dot'/></repeat></repeat>",
         "more than 100000 elements"},
        {nested(45, "<clip>", "</clip>"), "this is nested more than 40 deep"},
        {"<place picture='#dot' x='{" + nested(100000, "(", ")") + "}'/>", "nest more than 40 deep"},
    };
    for (const auto& [child, reason] : cases) {
        // The message shows just the first 80 characters, because one case holds 200000 brackets.
        EXPECT_THAT(faultsWith("art/a.xml", "<art>\n<clip name='A' frames='3'>\n" + child + "\n</clip></art>"),
                    ElementsAre(testing::AllOf(HasSubstr("a.xml:3: "), HasSubstr(reason))))
            << child.substr(0, 80);
    }
    EXPECT_THAT(faultsWith("art/a.xml", "<art><group name='g'>\n<insert group='g'/></group>\n"
                                        "<clip name='A'><insert group='g'/></clip></art>"),
                ElementsAre(HasSubstr("a.xml:1: the group 'g' inserts itself")));
    for (const auto& [style, piece, reason] : {
             std::tuple{"", "width='1e30' height='20'", "a.xml:3: a piece of ground keeps within"},
             {"floor='#thin'", "width='20' height='20'", "a.xml:1: the trim '#thin' is less than a pixel wide"},
             {"floor='#tall'", "width='20' height='20'",
              "a.xml:1: the trim '#tall' is less than a pixel wide, or reaches more"},
         }) {
        // Contains leaves room for further faults caused by the same bad value.
        EXPECT_THAT(
            faultsWith({{"art/a.svg", "<svg><symbol id='thin' viewBox='0 0 1e-300 1'/>"
                                      "<symbol id='tall' viewBox='0 0 9 1e30'/></svg>"},
                        {"art/a.xml", fmt::format("<art><groundStyle name='s' fill='#000' {}/>\n<clip name='A'>"
                                                  "<ground style='s'>\n<box x='0' y='0' {}/></ground></clip></art>",
                                                  style, piece)}}),
            testing::Contains(HasSubstr(reason)));
    }

    std::string symbols = "<art>";
    // S0 holds S1 and so on up to S50, a chain of 51 clips without a loop.
    for (int depth = 0; depth < 50; ++depth)
        symbols += fmt::format("\n<clip name='S{}'><S{}/></clip>", depth, depth + 1);
    // Each would also hold for an empty list, so the list is first required to have entries.
    EXPECT_THAT(faultsWith("art/a.xml", symbols + "<clip name='S50'/></art>"),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("nested more than 40 deep"))));
}

TEST(ArtCheckTest, NamesTheFileAndLineOfAFaultyPicture) {
    std::string chain = "<svg>";
    for (int depth = 0; depth < 50; ++depth) {
        chain += fmt::format("\n<symbol id='u{}' viewBox='0 0 1 1'><use href='#u{}'/></symbol>", depth, depth + 1);
    }
    // In the last case "deep" brings 60 groups of its own. Used directly it stays within 100, but
    // inside 60 more groups it comes to over 120. The offset 60 * 3 is the end of the 60 opening
    // tags, each three characters long.
    const std::pair<std::string, const char*> cases[] = {
        {"<svg>\n<symbol id='dot' viewBox='0 0 1 1'>" + nested(100000, "<g>", "</g>") + "</symbol></svg>",
         "a.svg:2: the elements are nested more than 100 deep"},
        {"<svg>\n<symbol viewBox='0 0 1 1'/></svg>", "a.svg:2: a picture needs an id"},
        {"<svg>\n<symbol id='dot' viewBox='0 0 1 1'><a:b/></symbol></svg>", "a.svg:2: a picture cannot be drawn"},
        {chain + "<symbol id='u50' viewBox='0 0 1 1'/></svg>", "a.svg:51: this is drawn more than 100 elements deep"},
        // The second use goes deeper than the first, which copied the symbol.
        {"<svg><symbol id='deep' viewBox='0 0 1 1'>" + nested(60, "<g>", "</g>") +
             "</symbol>\n<symbol id='dot' viewBox='0 0 1 1'><use href='#deep'/>\n" +
             nested(60, "<g>", "</g>").insert(60 * 3, "<use href='#deep'/>") + "</symbol></svg>",
         "a.svg:3: this is drawn more than 100 elements deep"},
    };
    for (const auto& [sheet, reason] : cases) {
        EXPECT_THAT(faultsWith("art/a.svg", sheet), testing::Contains(HasSubstr(reason))) << sheet.substr(0, 80);
    }
}

TEST(ArtCheckTest, FindsDanglingPaintsAndMissingTexts) {
    EXPECT_THAT(
        faultsWith("art/a.svg", "<svg><symbol id='dot' viewBox='0 0 1 1'>\n<path fill='url(#gone)'/></symbol></svg>"),
        ElementsAre(HasSubstr("a.svg:2: there is no '#gone'")));
    // A language has to supply every text that en_us has, unless it names a base: the last case
    // below is just as empty but takes "hello" from en_us.
    EXPECT_THAT(faultsWith("text/de.json", "{}"), ElementsAre(HasSubstr("de.json: 'hello' is missing")));
    EXPECT_THAT(faultsWith("text/de.json", R"({"hello": 5})"), ElementsAre(HasSubstr("de.json: 'hello' must be")));
    EXPECT_THAT(faultsWith("text/de.json", R"({"@base": "en_us"})"), ElementsAre());
}

TEST_F(ArtLibraryTest, GroupIsWrittenOutWithItsParametersWhereItIsInserted) {
    // For i from 1 to 3 the condition i-2 gives -1, 0 and 1. Only 0 counts as false, so the second
    // post is left out and two remain.
    engine.library().addClips("test", R"(<art><group name='testPosts' n='1' gap='10'>
        <repeat count='3'><zBox if='{i-2}' name='post{n}_{i}' x='{(i-1)*gap}' y='-5' rotation='10' width='53' height='8'/></repeat>
    </group></art>)");
    // Sets n to 7 but leaves gap at its default of 10.
    const auto clip = clipFrom("<clip><insert group='testPosts' n='7' x='100' y='50' flipY='true'/></clip>");
    ASSERT_EQ(clip->numChildren(), 2);
    const auto post = clip->clip("post7_3");
    // The third post has x (3-1)*10 = 20, plus 100 from the insert. Its y of -5 is flipped to 5,
    // plus 50 gives 55, and the flip turns the rotation of 10 into -10.
    EXPECT_EQ(post->position(), (rt::Point{120, 55}));
    EXPECT_EQ(post->rotation(), -10);
    // The width of a rotated object is that of the box around it, so the rotation is undone before
    // measuring.
    post->setRotation(0);
    EXPECT_EQ(post->width(), 53);
}

TEST_F(ArtLibraryTest, StartPastTheEndComesRoundAgain) {
    engine.library().addClips("test", "<art><clip name='testThreeFrames' frames='3'/></art>");
    const auto clip = clipFrom("<clip><testThreeFrames name='late' start='7'/>"
                               "<testThreeFrames name='later' start='1000000000001'/></clip>");
    // Frame 7 of 3 is (7-1) % 3 + 1 = 1. The other start, too large for 32 bits, leaves a
    // remainder of 1 and so gives frame 2.
    EXPECT_EQ(clip->clip("late")->currentFrame(), 1);
    EXPECT_EQ(clip->clip("later")->currentFrame(), 2);
}

TEST_F(ArtLibraryTest, ASymbolReadAlreadyStillCountsTowardsHowDeepClipsNest) {
    // The second chain ends in the first, which the outer clip has read by then.
    std::string art = "<art>";
    for (const char* chain : {"testA", "testB"}) {
        // Each chain has 31 clips, within the limit of 40 by itself.
        for (int link = 0; link < 30; ++link)
            art += fmt::format("<clip name='{0}{1}'><{0}{2}/></clip>", chain, link, link + 1);
    }
    // testB30 continues into testA0, so the way through testB0 is 62 clips deep, although testA0
    // was already read as the first child of testBoth.
    engine.library().addClips("test", art + "<clip name='testA30'/><clip name='testB30'><testA0/></clip>"
                                            "<clip name='testBoth'><testA0/><testB0/></clip></art>");
    // The depth is refused when the definition is asked for; addClips above has to succeed.
    EXPECT_THAT([&] { engine.library().definition("testBoth"); },
                testing::ThrowsMessage<rt::Error>(HasSubstr("clips are nested more than 40 deep")));
}

TEST_F(ArtLibraryTest, GroundYieldsABodyJustWhereItsPictureIs) {
    const auto clip = clipFrom("<clip><ground style='jungle' friction='1'><slope name='ramp' x1='0' y1='300' x2='400' "
                               "y2='0' depth='50'/></ground></clip>");
    const auto body = clip->clip("ramp");
    EXPECT_EQ(body->className(), "zBox");
    EXPECT_EQ(body->property("friction"), "1");
    // At x 200 the slope's surface lies at y 150, so 153 is inside and 147 above it. Depth is
    // measured at right angles to the surface: 50 pixels down from there lead to (230, 190), with
    // (229, 188) just inside and (232, 192) just outside.
    for (const auto& [point, isInside] :
         {std::pair{rt::Point{200, 153}, true}, {{200, 147}, false}, {{229, 188}, true}, {{232, 192}, false}}) {
        EXPECT_EQ(body->hitTestShape(point), isInside);
        // The picture is the last child; it has to agree with the body at every one of these
        // points.
        EXPECT_EQ(clip->children().back()->hitTestShape(point), isInside);
    }
}

TEST_F(ArtLibraryTest, LocalisedClipHasAFrameForEachLanguage) {
    const auto clip = clipFrom("<clip><text name='label' textKey='menu.play' width='90' height='20'/></clip>");
    step();
    EXPECT_EQ(clip->textField("label")->text(), "Play");
    const rt::Texts& texts = engine.library().texts();
    for (const std::string& language : texts.languages()) {
        // The language codes serve as frame labels, so going to a frame switches the text.
        clip->gotoAndStop(language);
        EXPECT_EQ(clip->textField("label")->text(), texts.get(language, "menu.play"));
    }
}

} // namespace
} // namespace tests
