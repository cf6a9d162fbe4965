/*
 * Follows the main menu from the logos through the story to its links, credits and settings. The
 * entrance of the menu is animated, so tests that click its buttons first wait with
 * finishEntrance() or step far enough. Opened links and trace lines pile up in the host; the tests
 * take them out or clear them between actions so that each check sees its own action alone.
 * Several tests go through the same screen twice to find handlers that are attached again with
 * each showing.
 */
#include "game/general/GameMechanics.h"
#include "game/general/sounds/Sounds.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class MainMenuTest : public tests::GameTest {
protected:
    void finishEntrance() {
        // The log may still hold the end of an earlier entrance, which would end the wait at once.
        host.traceLog.lines.clear();
        ASSERT_TRUE(stepUntil([&] { return host.traceLog.contains("mainMenuAnimEnd") && find("playBtn"); }));
    }

    /// Starts the game anew, as a player does who skips the two logos.
    void launchPastTheLogos() {
        launch();
        for (int logo = 0; logo < 2; ++logo) {
            step(20);
            click("skipBtn");
        }
    }

    void finishStory() {
        // The story is long, so the wait is given 6000 steps.
        ASSERT_TRUE(stepUntil([&] { return !find("booksMc"); }, 6000));
    }
};

TEST_F(MainMenuTest, OnlyTheFirstRunBeginsWithTheStory) {
    launchPastTheLogos();
    EXPECT_TRUE(find("booksMc"));
    EXPECT_FALSE(find("playBtn"));
    finishStory();
    EXPECT_EQ(timesPlayed("MusicIntro"), 1);
    EXPECT_EQ(Sounds::currentMusic(), "MusicGame");
    finishEntrance();
    click("playBtn");
    EXPECT_EQ(game->status().screen, Screen::map);

    // This launch finds the record of the first one, in which the story has been seen, and goes
    // straight to the menu.
    launchPastTheLogos();
    EXPECT_FALSE(find("booksMc"));
    EXPECT_TRUE(find("playBtn"));
}

TEST_F(MainMenuTest, TheStoryCanBeSeenAgainAndAnEarlySkipLeavesTheMusicOn) {
    finishEntrance();
    for (int showing = 1; showing <= 2; ++showing) {
        click("seeIntroBtn");
        // One step lets the story start, so the skip comes while the change of music is still
        // under way.
        step();
        click("skipBtn");
        finishStory();
        finishEntrance();
        // The menu music has played once before the loop and starts once more after each story.
        // The volume check below shows that it ends up at its normal level, not faded.
        EXPECT_EQ(timesPlayed("MusicGame"), 1 + showing);
        EXPECT_EQ(host.audio.played.back()->volume(), 0.8);
    }

    click("qualityBtn");
    // Quality goes from high to low, medium and back to high. Three handlers on the button would
    // end on high again, so low proves there is one.
    EXPECT_EQ(GameMechanics::gameData.quality, rt::Quality::low) << "three entrances, but one step for a click";
    EXPECT_EQ(findClip("qualityBtn")->currentLabel(), "qualityLow");
}

TEST_F(MainMenuTest, EveryLinkOpensItsPageOnce) {
    step(200);
    const std::pair<const char*, testing::Matcher<std::string>> links[] = {
        {"sponsorLogoBtn", AllOf(StartsWith(settings.sites.portal), HasSubstr("logo_main_menu"))},
        {"addToYourSiteBtn", StartsWith(settings.sites.publishers)},
        {"studioLineBtn", "mailto:" + settings.mail.studio},
        {"glimpZorvo1Btn", HasSubstr("play_glimp_zorvo_1_main_menu")},
        {"glimpZorvo2Btn", HasSubstr("play_glimp_zorvo_2_main_menu")},
        {"glimpZorvo3Btn", HasSubstr("play_glimp_zorvo_3_main_menu")},
    };
    for (const auto& [button, address] : links) {
        click(button);
        // Taking the list out leaves it empty for the next button, so a link opened twice or by
        // the wrong button fails here.
        EXPECT_THAT(std::exchange(host.links.opened, {}), ElementsAre(address)) << button;
    }
}

TEST_F(MainMenuTest, TheCreditsTakeTheMouseOnlyWhileTheyAreOpen) {
    finishEntrance();
    // The second round shows that closing gave the mouse back to the menu and that no link handler
    // was added twice.
    for (int showing = 0; showing < 2; ++showing) {
        click("creditsBtn");
        step(20);
        click(find("closeBtn")->boundsOnStage().centre()); // too early to close them

        step(20);
        for (const auto* button :
             {"ulmar1Btn", "ulmar2Btn", "deskoBtn", "composerBtn", "pellamTrodvik", "facebookBtn", "closeBtn"}) {
            click(button);
        }
        // Six links for seven buttons: the close button comes last and opens none. If the early
        // click had closed the credits, the list would be empty.
        EXPECT_THAT(std::exchange(host.links.opened, {}),
                    ElementsAre("mailto:" + settings.mail.ulmar1, "mailto:" + settings.mail.ulmar2,
                                "mailto:" + settings.mail.desko, "mailto:" + settings.mail.composer,
                                AllOf(StartsWith(settings.sites.studio), HasSubstr("Credits_PellamTrodvik")),
                                AllOf(StartsWith(settings.sites.social), HasSubstr("Credits_GlimpZorvoFacebook"))));
        step(20);
    }
}

TEST_F(MainMenuTest, TheOtherPortalHearsFromTheMenuWhenItsEntranceEnds) {
    settings.edition = Edition::felvaro;
    // The edition is chosen at launch, so the change needs a new start to take effect.
    relaunch();
    EXPECT_THAT(takeTraced("Felvaro."), IsEmpty());
    finishEntrance();
    EXPECT_THAT(takeTraced("Felvaro."), ElementsAre("scores.submit 0", "stats.submit LevelsCompleted 0"));
}

TEST_F(MainMenuTest, InTheDutchChannelTheMenuShowsTheSelectorWithDutch) {
    settings.kit.channel = PortalGroup::TOVASK;
    relaunch();
    finishEntrance();
    EXPECT_EQ(findClip("languageFace/flag")->currentLabel(), "nl");
    EXPECT_EQ(textOf("languageName_text"), "Nederlands");
}

TEST_F(MainMenuTest, TheMenuAndItsCreditsFollowTheLanguage) {
    finishEntrance();
    // Hovering over the name opens the language list, as hovering over the face does.
    hover("languageName_text");
    click("l_de");
    for (const auto* path : {"playBtn", "creditsBtn", "seeIntroBtn", "galleryBtn/galleryBtn",
                             "addToYourSiteBtn/captionMc", "dataMc/captionMc"}) {
        EXPECT_EQ(findClip(path)->currentLabel(), "de") << path;
    }
}

} // namespace
} // namespace game
