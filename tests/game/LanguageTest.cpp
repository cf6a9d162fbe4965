/*
 * Checks how a chosen language reaches the clips, the text fields, the branding and the next
 * launch. The fixture puts a language selector on the stage, and choose() works it with the
 * pointer as a player would: hovering over the face opens the list, and a click picks an entry.
 * Other tests change the language through VornGame directly, which skips the remembering that
 * comes with a choice in the selector.
 */
#include "game/general/GameMechanics.h"
#include "game/localisation/LanguageSelectBox.h"
#include "game/localisation/VornGame.h"
#include "runtime/art/Texts.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"

namespace game {
namespace {

class LanguageTest : public tests::GameTest {
protected:
    LanguageTest() {
        selector->setPosition({100, 300});
        stage.addChild(selector);
    }

    void choose(const std::string& code) {
        hover(*selector->clip("languageFace"));
        click("l_" + code);
    }

    std::shared_ptr<LanguageSelectBox> selector = std::make_shared<LanguageSelectBox>();
};

TEST_F(LanguageTest, EveryLanguageCanBeChosenAndTheLastIsRemembered) {
    const rt::ClipPtr label = clipFrom("<clip><insert group='caption' textKey='menu.play'/></clip>");
    // Once registered, the clip is moved to the new language's label with every later choice.
    GameMechanics::addMcIntoArrLocaliz(label);

    const std::vector<std::string>& codes = engine.library().texts().languages();
    EXPECT_EQ(codes.size(), 19U);
    for (const std::string& code : codes) {
        choose(code);
        EXPECT_EQ(label->currentLabel(), code);
        EXPECT_EQ(selector->clip("languageFace")->clip("flag")->currentLabel(), code);
        EXPECT_FALSE(find("languagePopup"));
    }
    choose("ru");
    // This change bypasses the selector and is not remembered, so the launch goes back to ru.
    VornGame::vorn_internal::changeLanguage("us");
    launch();
    EXPECT_EQ(VornGame::currentLanguage->name, "ru");
}

TEST_F(LanguageTest, TheListStaysOpenOnTheWayUpFromTheFace) {
    // The pointer climbs one pixel at a time, so even a narrow gap between the face and the list
    // would close the list and stop the test.
    for (double y = 313; y > 120; --y) {
        input.mouseMove({162, y});
        ASSERT_TRUE(find("languagePopup")) << y;
    }
    input.mouseMove({400, 120});
    EXPECT_FALSE(find("languagePopup"));
}

TEST_F(LanguageTest, AShortClipShowsTheNearestMainLanguageOrStaysWhereItIs) {
    const rt::ClipPtr clip =
        clipFrom("<clip frames='12'><label frame='2' name='en_us'/><label frame='3' name='es'/></clip>");
    // One clip serves all three cases, so their order counts. There is no label for jp and en_us
    // is shown, es_ar falls back to es, and de finds nothing and leaves the clip on es.
    for (const auto& [code, shown] : {std::pair{"jp", "en_us"}, {"es_ar", "es"}, {"de", "es"}}) {
        choose(code);
        GameMechanics::changeLanguageMc(clip);
        EXPECT_EQ(clip->currentLabel(), shown);
    }
    expectedFailures = 1;
}

TEST_F(LanguageTest, TheBrandIsTheLanguagesPortalInTheChannelOrElseTheDefault) {
    settings.kit.channel = PortalGroup::TOVASK;
    launch();
    EXPECT_EQ(VornGame::currentLanguage->name, "nl");
    EXPECT_EQ(stage.contextMenu.at(0).caption, "More Games: www.tovask.example");
    EXPECT_FALSE(std::make_shared<LanguageSelectBox>()->visible);

    // The channel has no portal for German, so the branding falls back to the first brand of the
    // kit.
    VornGame::vorn_internal::changeLanguage("de");
    EXPECT_EQ(VornGame::currentBranding->domain, settings.kit.brands.front().domain);
}

TEST_F(LanguageTest, TheStringTableFillsBracedKeysAndFallsBackToEnglish) {
    VornGame::importXML("<t><e><identifier>hi</identifier><en_us>Hi</en_us><de>Hallo</de></e></t>");
    VornGame::importXMLv2("<t><e identifier='bye'><en_us>Bye</en_us><de/><en_uk>Cheerio</en_uk></e></t>");
    // Both table formats feed one table. For de the empty entry of bye falls back to en_us. For in
    // the English is en_uk, which bye has and hi lacks, so {hi} stays as written. Braces around
    // anything that is not a key are left alone.
    for (const auto& [code, text] : {std::pair{"de", "{Hallo, Bye} {x}"}, {"in", "{{hi}, Cheerio} {x}"}}) {
        choose(code);
        const auto field = std::make_shared<rt::TextField>(100, 20);
        field->setText("{{hi}, {bye}} {x}");
        VornGame::initTextField(*field);
        EXPECT_EQ(field->text(), text);
    }
}

} // namespace
} // namespace game
