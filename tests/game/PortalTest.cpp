/*
 * Checks how the place where the game runs shapes its language, links, tracking and results. Each
 * row of places describes an environment and what is expected of it, and the parameterised fixture
 * launches the game there. One test compares every opened address and tracking tag, the other
 * completes a level under working and failing services. The remaining tests cover a page that
 * refuses calls and the address rules of Brand on their own.
 */
#include "game/api/VornGamesServices.h"
#include "game/general/GameMechanics.h"
#include "game/levels/GameLevel.h"
#include "game/localisation/VornGame.h"
#include "runtime/core/Error.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::ElementsAre;

/// A place where the game may run, and what it makes of it.
struct Place {
    // Also names the test instance, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The system language, the address of the game file and the call that asks the page for its
    // own address, in this order.
    rt::Environment environment;
    const char* language;
    /// The source in the tracking query; null inside the sponsor's portals.
    const char* source;
    // Whether events are tracked here. One ping at the start and the one for facebook_credits are
    // sent either way.
    bool isTracked;
    bool sendsScore = false;

    friend void PrintTo(const Place& place, std::ostream* stream) { *stream << place.name; }
};

template <class Failure>
std::string failingPage(std::string_view) {
    // It never returns a string; the type of the exception decides whether the case is an ordinary
    // error or a refusal by the page.
    throw Failure("no");
}

// Page and game file count separately. In Blog the page is outside, so links carry blog.co.uk, yet
// the file comes from a portal host and scores are sent. In NoPage the file's host takes the place
// of the page, without its subdomain and port. In Portal the page turns a German system to Polish.
const Place places[] = {
    {"Desktop", {"sv"}, "se", "offline_play", true},
    {"UnknownLanguage", {"fi"}, "en_us", "offline_play", true},
    {"ChineseSystem", {"zh-TW"}, "cn", "offline_play", false},
    {"LocalFile", {"de", "", rt::pageAt("file:///home/a/game.html")}, "de", "offline_play", true},
    {"NoPage", {"en", "http://cdn.files.example:8080/game"}, "en_us", "files.example", true},
    {"Blog",
     {"ja", "http://A.VornGames.example/g", rt::pageAt("https://my.blog.co.uk/play")},
     "jp",
     "blog.co.uk",
     true,
     true},
    {"BrokenPage", {"it", "", failingPage<rt::Error>}, "it", "offline_play", true},
    {"Portal",
     {"de", "http://files.vornrodzina.example/g", rt::pageAt("http://www.vornrodzina.example/gra")},
     "pl",
     nullptr,
     false,
     true},
    {"PortalOverHttps", {"de", "", rt::pageAt("https://www.vornrodzina.example")}, "pl", nullptr, false},
    {"Staging", {"de", "", rt::pageAt("http://stg.any.example/")}, "de", nullptr, false},
    {"LocalHost", {"fr", "", rt::pageAt("http://stage1.vorngames.example/")}, "fr", nullptr, false},
};

class PortalTest : public tests::GameTest, public testing::WithParamInterface<Place> {
protected:
    // GetParam() is static, so it can be called here before the parameter base has been
    // constructed.
    PortalTest() : GameTest(GetParam().environment) {}
};

TEST_P(PortalTest, ThePlaceDecidesLanguageLinksAndPings) {
    const Place& place = GetParam();
    EXPECT_EQ(VornGame::currentLanguage->name, place.language);
    EXPECT_EQ(VornGame::isExternal(), place.source != nullptr);
    EXPECT_EQ(GameMechanics::checkOnVorngamesPortal(), place.sendsScore);
    // Taking the start-up pings out of the log here leaves the later ones for the comparison at
    // the end.
    EXPECT_EQ(takeTraced("PlayTracking.ping ").size(), place.isTracked ? 2U : 1U);

    // With one language for all places the branding is the same, and the expected addresses can be
    // built from the settings.
    VornGame::vorn_internal::changeLanguage("en_us");
    GameMechanics::vornMoreGames("logo_gallery");
    GameMechanics::gotoWalkthrough("in_game_link");
    GameMechanics::playGlimpZorvoPrequel(1, "main_menu");
    // This link has no tracking tag, so it appears among the addresses but not among the tags.
    GameMechanics::playGlimpZorvoPrequel(3, "untagged");
    GameMechanics::addToYourSite();
    shell().wexbotTrack("facebook_credits", false);

    const auto query = [&](const std::string& content, const std::string& start = "?") {
        // Inside a portal the start is dropped too, so the publishers' address stays bare there.
        if (!place.source) return std::string();
        return start + "utm_medium=brandedgames_external&utm_campaign=GlimpZorvo_Space&utm_source=" + place.source +
               "&utm_content=" + content;
    };
    const std::string portal = settings.sites.portal;
    EXPECT_THAT(host.links.opened,
                ElementsAre(portal + query("logo_gallery"),
                            portal + "walkthrough-games/glimp-zorvo-space-walkthrough" + query("in_game_link"),
                            portal + "puzzle-games/glimp-zorvo" + query("play_glimp_zorvo_1_main_menu"),
                            portal + "puzzle-games/glimp-zorvo-3" + query("play_glimp_zorvo_3_untagged"),
                            settings.sites.publishers + query("add_to_your_site", "?s=glimp+zorvo&")));

    std::vector<std::string> tags;
    for (const char* event :
         {"moreGames_logo_gallery", "walkthrough_in_game_link", "playGlimpZorvo_1_main_menu", "addToYourSite"}) {
        if (place.isTracked) tags.push_back(settings.trackingTags.at(event));
    }
    tags.push_back(settings.trackingTags.at("facebook_credits"));
    EXPECT_EQ(takeTraced("PlayTracking.ping "), tags);
}

TEST_P(PortalTest, AResultIsKeptWhateverTheServicesDoAndItsScoreGoesOnlyToAPortal) {
    using Script = VornGamesServices::Script;
    // Without an answer, or with an error, no award is submitted, but the score still goes out.
    // Failing submissions stop both.
    const std::pair<Script, bool> cases[] = {
        {{}, true},
        {{.answer = std::nullopt}, false},
        {{.answer = VornGamesServices::SERVICE_ERROR}, false},
        {{.submissionsFail = true}, false},
    };
    for (const auto& [script, getsAward] : cases) {
        game.reset();
        // Each case begins with an empty record, and the script is set before the launch so that
        // the services follow it from the start.
        host.storage.data("glimpZorvoSpace_SO").clear();
        VornGamesServices::getInstance().script = script;
        launch();
        // Level 5 is the first whose completion earns an award, and it earns exactly one.
        startLayout(R"(<clip><zZorvo x="100" y="360"/></clip>)", 5).flagCompleteLevelDebug = true;
        step(40);

        const bool getsScore = GetParam().sendsScore && !script.submissionsFail;
        EXPECT_EQ(host.traceLog.contains("ScoreService.submitScore 1000"), getsScore);
        EXPECT_EQ(takeTraced("AwardsService.submitAward ").size(), getsAward ? 1U : 0U);
        EXPECT_FALSE(GameMechanics::gameData.level(6).isBlocked);
        click("levelsMapBtn");
        EXPECT_EQ(game->status().screen, Screen::map);
    }
    // The failures come from the last case: one for the award and, where scores are sent, one more
    // for the score.
    expectedFailures = GetParam().sendsScore ? 2 : 1;
}

INSTANTIATE_TEST_SUITE_P(Places, PortalTest, testing::ValuesIn(places), testing::PrintToStringParamName());

class ForbiddingPageTest : public tests::GameTest {
protected:
    // The page exists but throws on every call, unlike an environment without a page.
    ForbiddingPageTest() : GameTest({.callPage = failingPage<rt::SecurityError>}) {}
};

TEST_F(ForbiddingPageTest, ItIsTracedAndCountsAsOutside) {
    EXPECT_TRUE(VornGame::isExternal());
    EXPECT_TRUE(host.traceLog.contains("Security Error connecting to external interface, error = no"));
}

TEST(BrandTest, AHostIsCutToItsRegistrableDomain) {
    // Three labels are kept under endings such as ac.cn and com.in, otherwise two, so o.uk comes
    // out alone. Unlike in the tracking source, the port is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"localhost", "localhost"},
        {"a.b.games.example:80", "games.example:80"},
        {"www.school.ac.cn", "school.ac.cn"},
        {"www.games.com.in", "games.com.in"},
        {"www.games.o.uk", "o.uk"},
    };
    for (const auto& [host, domain] : cases) EXPECT_EQ(Brand::stripSubDomain(host), domain);
}

TEST(BrandTest, ItsFlagsDecideWhichLinksCarryTheQuery) {
    // One brand serves the whole test, and the flags switched off below stay off for the later
    // checks.
    Brand brand{.domain = "p.example", .walkthroughPage = "w.example/help"};
    const std::string query = "?utm_medium=brandedgames_internal&utm_campaign=A B&utm_source=";
    EXPECT_EQ(brand.getSendToFriendLink("A B", "zorvo", false, "www.s.example"),
              "http://p.example/game/zorvo" + query + "s.example&utm_content=send_to_friend");

    brand.hasSendToFriendLink = false;
    // Without a page of its own the link goes to the front page, with an empty source and no
    // content.
    EXPECT_EQ(brand.getSendToFriendLink("A B", "zorvo", false, "www.s.example"), "http://p.example/" + query);

    brand.useGoogleAnalitics = false;
    EXPECT_EQ(brand.getMoreGamesLink("A B", false), "http://p.example/");
    // Switching analytics off strips the query from the link to more games but not from the
    // walkthrough.
    EXPECT_EQ(brand.getWalkthroughLink("A B", false), "http://w.example/help" + query);
}

} // namespace
} // namespace game
