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

/// The faults of a small library in which one file has that content.
std::vector<std::string> faultsWith(const std::string& file, const std::string& content) {
    const fs::path assets = fs::path(testing::TempDir()) / ("zorvo-art-" + std::to_string(getpid()));
    std::map<std::string, std::string> files{{"text/en_us.json", R"({"hello": "Hello"})"},
                                             {"art/a.svg", "<svg><symbol id='dot' viewBox='0 0 1 1'/></svg>"}};
    files[file] = content;
    for (const auto& [name, text] : files) {
        fs::create_directories((assets / name).parent_path());
        std::ofstream(assets / name) << text;
    }
    std::vector<std::string> faults;
    try {
        faults = rt::ArtLibrary(assets).check();
    } catch (const rt::Error& error) {
        faults = {error.what()};
    }
    fs::remove_all(assets);
    return faults;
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
        EXPECT_THAT(faultsWith("art/a.xml", std::string("<art>\n<clip name='A'>\n") + child + "\n</clip></art>"),
                    ElementsAre(testing::AllOf(HasSubstr("a.xml:3: "), HasSubstr(reason))));
    }
}

TEST(ArtCheckTest, FindsDanglingPaintsAndMissingTexts) {
    EXPECT_THAT(
        faultsWith("art/a.svg", "<svg><symbol id='dot' viewBox='0 0 1 1'>\n<path fill='url(#gone)'/></symbol></svg>"),
        ElementsAre(HasSubstr("a.svg:2: there is no '#gone'")));
    EXPECT_THAT(faultsWith("text/de.json", "{}"), ElementsAre(HasSubstr("de.json: 'hello' is missing")));
    EXPECT_THAT(faultsWith("text/de.json", R"({"hello": 5})"), ElementsAre(HasSubstr("de.json: 'hello' must be")));
    EXPECT_THAT(faultsWith("text/de.json", R"({"@base": "en_us"})"), ElementsAre());
}

TEST_F(ArtLibraryTest, GroupIsWrittenOutWithItsParametersWhereItIsInserted) {
    engine.library().addClips("test", R"(<art><group name='testPosts' n='1' gap='10'>
        <repeat count='3'><zBox if='{i-2}' name='post{n}_{i}' x='{(i-1)*gap}' y='-5' rotation='10' width='53' height='8'/></repeat>
    </group></art>)");
    const auto clip = clipFrom("<clip><insert group='testPosts' n='7' x='100' y='50' flipY='true'/></clip>");
    ASSERT_EQ(clip->numChildren(), 2);
    const auto post = clip->clip("post7_3");
    EXPECT_EQ(post->position(), (rt::Point{120, 55}));
    EXPECT_EQ(post->rotation(), -10);
    post->setRotation(0);
    EXPECT_EQ(post->width(), 53);
}

TEST_F(ArtLibraryTest, GroundYieldsABodyJustWhereItsPictureIs) {
    const auto clip = clipFrom("<clip><ground style='jungle' friction='1'><slope name='ramp' x1='0' y1='300' x2='400' "
                               "y2='0' depth='50'/></ground></clip>");
    const auto body = clip->clip("ramp");
    EXPECT_EQ(body->className(), "zBox");
    EXPECT_EQ(body->property("friction"), "1");
    for (const auto& [point, isInside] :
         {std::pair{rt::Point{200, 153}, true}, {{200, 147}, false}, {{229, 188}, true}, {{232, 192}, false}}) {
        EXPECT_EQ(body->hitTestShape(point), isInside);
        EXPECT_EQ(clip->children().back()->hitTestShape(point), isInside);
    }
}

TEST_F(ArtLibraryTest, LocalisedClipHasAFrameForEachLanguage) {
    const auto clip = clipFrom("<clip><text name='label' textKey='menu.play' width='90' height='20'/></clip>");
    step();
    EXPECT_EQ(clip->textField("label")->text(), "Play");
    const rt::Texts& texts = engine.library().texts();
    for (const std::string& language : texts.languages()) {
        clip->gotoAndStop(language);
        EXPECT_EQ(clip->textField("label")->text(), texts.get(language, "menu.play"));
    }
}

} // namespace
} // namespace tests
