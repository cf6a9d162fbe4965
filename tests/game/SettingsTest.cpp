/*
 * Checks how a JSON file of overrides is laid over the default settings and how a faulty one is
 * refused. The fixture writes the given text to mine.json in a temporary folder and loads it
 * through Settings::load, next to the assets folder. One test reads the merged fields back; the
 * other walks a table of faulty texts and compares the message of the rt::Error that loading
 * throws.
 */
#include "desktop/files/AssetsFolder.h"
#include "runtime/core/Error.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    Settings loadWith(const std::string& overrides) const {
        // The name matters beyond the write: error messages begin with it, and the table of faults
        // expects "mine.json: ".
        folder.write("mine.json", overrides);
        return Settings::load(desktop::assetsFolder(), folder.path / "mine.json");
    }

    const tests::TemporaryFolder folder;
};

TEST_F(SettingsTest, AnOverrideChangesOnlyWhatItNames) {
    const Settings settings = loadWith(R"({"edition": "felvaro", "pageAddress": "https://blog.example/a",
        "sites": {"portal": "http://p.example/"}, "mail": {"studio": "ann.lee+zorvo@mail.p-q.example"},
        "portalDomains": ["p.example"]})");

    EXPECT_EQ(settings.edition, Edition::felvaro);
    EXPECT_EQ(settings.sites.portal, "http://p.example/");
    // The override names only the portal in "sites", so its neighbour must keep the default:
    // nested objects are merged key by key, not replaced whole.
    EXPECT_EQ(settings.sites.studio, tests::defaultSettings().sites.studio);
    EXPECT_EQ(settings.mail.studio, "ann.lee+zorvo@mail.p-q.example");
    // A list is taken as given. Exactly one entry may be left, so default entries are not kept
    // beside it.
    EXPECT_THAT(settings.portalDomains, testing::ElementsAre("p.example"));
    // The page address reaches the game as the answer of callPage. With the default settings
    // callPage tests false, so it has to be tested before it is called.
    EXPECT_EQ(settings.environment("de").callPage("window.location.href.toString"), "https://blog.example/a");
    EXPECT_FALSE(tests::defaultSettings().environment().callPage);
}

TEST_F(SettingsTest, AFaultIsReportedWithItsFileAndItsKeyOrLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\n\"edition\": }", "parse error at line 3"},
        {"[]", "the whole file must be an object"},
        {R"({"mail": {"studi": "a@b.example"}})", "mail.studi is not a setting"},
        {R"({"edition": "deluxe"})", "edition must be one of standard, felvaro"},
        {R"({"gameKey": "ABC"})", "gameKey must be 32 lower-case"},
        {R"({"sites": {"portal": "file:///etc/"}})", "sites.portal must be an http"},
        {R"({"mail": {"studio": "hello@a.example?attach=/etc/passwd"}})", "mail.studio must be a plain mail address"},
        {R"({"mail": {"ulmar1": "u@a.example&bcc=x@b.example"}})", "mail.ulmar1 must be a plain mail address"},
        {R"({"mail": {"ulmar2": "u@a.example\nBcc: x@b.example"}})", "mail.ulmar2 must be a plain mail address"},
        {R"({"mail": {"desko": "d@a.example#x"}})", "mail.desko must be a plain mail address"},
        {R"({"mail": {"composer": "c%40@a.example"}})", "mail.composer must be a plain mail address"},
        {R"({"mail": {"studio": "a b@a.example"}})", "mail.studio must be a plain mail address"},
        {R"({"mail": {"studio": "a@b@a.example"}})", "mail.studio must be a plain mail address"},
        {R"({"mail": {"studio": "a@"}})", "mail.studio must be a plain mail address"},
        {R"({"mail": {"studio": "@a.example"}})", "mail.studio must be a plain mail address"},
        {R"({"mail": {"studio": "javascript:a@a.example/"}})", "mail.studio must be a plain mail address"},
        {R"({"portalDomains": ["a.example", ""]})", "portalDomains[1] must be a text"},
        {R"({"kit": {"brands": []}})", "kit.brands must hold at least"},
        {R"({"kit": {"brands": [{"siteId": -1}]}})", "kit.brands[0].siteId must be a whole number"},
        {R"({"kit": {"languageDomains": {"de": [null, "x.example"]}}})",
         "kit.languageDomains.de[1] must be the domain"},
    };
    for (const auto& [overrides, complaint] : cases) {
        // The load is wrapped in a lambda because ThrowsMessage calls its subject itself and
        // inspects what is thrown.
        EXPECT_THAT([&] { loadWith(overrides); },
                    ThrowsMessage<rt::Error>(HasSubstr(std::string("mine.json: ") + complaint)));
    }
    // A missing file of overrides is an error too; it does not count as an empty set of overrides.
    EXPECT_THAT([] { Settings::load(desktop::assetsFolder(), "absent.json"); },
                ThrowsMessage<rt::Error>(HasSubstr("absent.json: cannot be read")));
}

} // namespace
} // namespace game
