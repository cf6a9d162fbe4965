/*
 * Plays the game through its shell, from the intros to the menu, map, gallery and levels, and
 * checks what shows and what goes out. Tests act by pointer, keys or direct calls on the shell,
 * step frames, and then read the game's status, the opened links and the trace log. GameMechanics
 * and the service objects are reached statically, so they are shared by successive games within a
 * test. Where a test needs other services or another edition, it sets them before launching again.
 */
#include "game/api/VornGamesServices.h"
#include "game/bs/BrandingManager.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "game/levels/GameLevel.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace rt::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ShellTest : public tests::GameTest {
protected:
    Screen screen() const { return game->status().screen; }
    // The entries come back without the prefix, which is why expectations hold the bare tag.
    std::vector<std::string> takePings() { return takeTraced("PlayTracking.ping "); }

    // Builds the least that a winnable level needs here: a floor, the hero and the finish. The
    // layout is the same for each number, which only decides the level it counts as.
    GameLevel& startBareLevel(int number = 1) {
        return startLayout(R"(<clip><zBox x="320" y="400" width="640" height="20"/><zZorvo x="100" y="360"/>
            <clip name="finishTube" x="600" y="360"/><clip name="zorvoFinishPoint" x="600" y="360"/></clip>)",
                           number);
    }

    void winLevel() {
        pressKey('W', {.ctrl = true, .alt = true, .shift = true});
        // The outcome may take some frames to change, so this steps until it does. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([&] { return game->status().outcome == Outcome::complete; }, 10));
    }
};

TEST_F(ShellTest, TheIntrosPlayThroughAtTheirOwnRatesAndLeadToTheStory) {
    launch();
    // Throws away what launching has pinged, so that the list compared at the end holds only the
    // later tags.
    takePings();
    EXPECT_EQ(engine.frameRate, 40);
    // The drop from 40 to 30 frames a second marks the start of the second intro. The single child
    // then shows that the first one has been removed.
    ASSERT_TRUE(stepUntil([&] { return engine.frameRate == 30; }));
    EXPECT_EQ(shell().numChildren(), 1);
    ASSERT_TRUE(stepUntil([&] { return screen() == Screen::menu; }));
    EXPECT_EQ(engine.frameRate, 40);
    EXPECT_EQ(shell().numChildren(), 1);
    EXPECT_THAT(takePings(), ElementsAre(settings.shellTags.gameStart, settings.shellTags.gameStartOutside));
    EXPECT_TRUE(find("booksMc"));
}

TEST_F(ShellTest, AClickOnAnIntroOpensItsPageButOneOnSkipOnlyEndsIt) {
    launch();
    for (int intro = 0; intro < 2; ++intro) {
        step(20);
        click(rt::Stage::area.centre());
        // The click on the picture opens a page but leaves the intro running; the skip button is
        // what moves on.
        EXPECT_EQ(screen(), Screen::intro);
        click("skipBtn");
    }
    EXPECT_EQ(screen(), Screen::menu);
    // Four clicks were made, two on pictures and two on skip. Exactly two links in this order
    // prove that skipping opens nothing and that each intro has its own page.
    EXPECT_THAT(host.links.opened,
                ElementsAre(StartsWith(settings.sites.portal + "?utm_"),
                            StartsWith(settings.sites.studioWebHost + "redirectToQX_fromGZ.php?utm_")));
}

TEST_F(ShellTest, ARightClickOnAnyScreenOffersThePortalsHomePage) {
    const auto chooseFromMenuAt = [&](rt::Point spot) {
        input.mouseMove(spot);
        input.contextClick();
        // The menu is looked up by position: topmost child of the stage, its first child as the
        // row, and that row's last child as the caption. A change in the order of these children
        // breaks the lookup.
        const auto& row = stage.children().back()->asContainer()->children().front()->asContainer();
        const auto caption = std::dynamic_pointer_cast<rt::TextField>(row->children().back());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), "More games: www.z88.example");
        // Clicks where the caption really lies, so the test assumes nothing about how the menu is
        // placed around the pointer.
        click(caption->boundsOnStage().centre());
    };
    chooseFromMenuAt({320, 60});
    shell().gotoMapFromMainMenu();
    chooseFromMenuAt({630, 510});
    const auto portalPage = AllOf(StartsWith(settings.sites.portal), HasSubstr("logo_context_menu"));
    EXPECT_THAT(host.links.opened, ElementsAre(portalPage, portalPage));
}

TEST_F(ShellTest, OneScreenShowsAtATime) {
    // The order of the rows is part of the test, since each step starts on the screen where the
    // one before ended. The gallery is entered from the menu and from the map and has to lead back
    // to the right one.
    const std::pair<void (Main::*)(), Screen> road[] = {
        {&Main::gotoGalleryFromMainMenu, Screen::gallery}, {&Main::backToMainMenuFromGallery, Screen::menu},
        {&Main::gotoMapFromMainMenu, Screen::map},         {&Main::gotoToGalleryFromMap, Screen::gallery},
        {&Main::backToLevelMapFromGallery, Screen::map},   {&Main::backToMainMenuFromMap, Screen::menu},
    };
    for (const auto& [go, expected] : road) {
        (shell().*go)();
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(shell().numChildren(), 1);
    }

    // A weak pointer does not keep the level alive, so it can show at the end whether anything
    // else still does.
    const std::weak_ptr level = startBareLevel().weak_from_this();
    winLevel();
    shell().backToMapFromLevel();
    // The restart key is pressed after the level has been left; it must not bring the level back.
    pressKey('R');
    EXPECT_EQ(screen(), Screen::map);
    EXPECT_EQ(shell().numChildren(), 1);
    EXPECT_TRUE(level.expired());
}

TEST_F(ShellTest, TheLevelKeysRestartAndWinUnlessTheConsoleIsOpen) {
    startBareLevel(2);
    startBareLevel();
    // This chord opens the console, so the plain R after it must not restart. Once Escape has been
    // pressed, Ctrl+Shift+W still does not win, because the winning chord also needs Alt.
    pressKey('Z', {.ctrl = true, .shift = true});
    pressKey('R');
    pressKey(rt::keys::escape);
    pressKey('W', {.ctrl = true, .shift = true});
    EXPECT_FALSE(GameMechanics::isLevelRestarted);
    EXPECT_FALSE(shell().level->flagCompleteLevelDebug);

    winLevel();
    pressKey('R', {.ctrl = true});
    EXPECT_TRUE(GameMechanics::isLevelRestarted);
    // A restart turns a level that was already complete back into a running one, under the same
    // number.
    EXPECT_EQ(game->status().outcome, Outcome::running);
    EXPECT_EQ(game->status().level, 1);

    shell().nextLevel();
    // The restart flag belongs to one level; going on to the next clears it.
    EXPECT_FALSE(GameMechanics::isLevelRestarted);
    EXPECT_EQ(game->status().level, 2);
}

TEST_F(ShellTest, ARestartClosesTheGalleryThatLiesOverTheLevel) {
    startBareLevel();
    winLevel();
    shell().gotoToGalleryFromLevel();
    pressKey('R');
    EXPECT_EQ(screen(), Screen::level);
    // The gallery object is still there after the restart, so the test asks whether it is on the
    // stage and not whether it exists.
    EXPECT_FALSE(Main::_spaceGallery->isOnStage());
    EXPECT_EQ(GameMechanics::fromToGallery, GalleryOrigin::none);
    EXPECT_TRUE(GameMechanics::gameData.imageObject.at(0).watch) << "the visit was stored";
}

TEST_F(ShellTest, ALevelThatWasSkippedToCountsOnAFreshRecord) {
    launch();
    startBareLevel(7);
    // Launching and starting the level advance no frame by themselves; time moves only when a test
    // steps.
    EXPECT_EQ(engine.frame(), 0);
    winLevel();
    // Only level 7 was won, yet the count is 7: the six levels before it count as completed too,
    // while the total score stays at 1000.
    EXPECT_EQ(GameMechanics::getNumberCompletedLevels(), 7);
    EXPECT_EQ(GameMechanics::getTotalScore(), 1000);
}

TEST_F(ShellTest, AGameThatHasGoneLeavesNothingRunning) {
    startBareLevel();
    // Lets the level run for a while, so that timers and animations are under way when the game is
    // destroyed.
    step(60);
    const std::weak_ptr root = shell().weak_from_this();
    game.reset();
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_TRUE(root.expired());
    EXPECT_FALSE(stage.keyDown.hasHandlers());
    // Has no expectation of its own. Any callback left behind would run in these frames and reach
    // into objects that are gone.
    step(60);
}

TEST_F(ShellTest, OnlyTheOtherPortalsEditionSubmitsToIt) {
    GameMechanics::levelComplete({500, 1, 2});
    GameMechanics::submitToFelvaro(true);
    EXPECT_THAT(takeTraced("Felvaro."), IsEmpty());

    settings.edition = Edition::felvaro;
    // The result recorded before the relaunch is still there afterwards, so the submission reports
    // one level and two stars without another win.
    relaunch();
    GameMechanics::submitToFelvaro(true);
    EXPECT_THAT(takeTraced("Felvaro."),
                ElementsAre("scores.submit 2500", "stats.submit LevelsCompleted 1", "stats.submit StarsCompleted 2"));
}

TEST_F(ShellTest, TheGameWaitsOnlyForAnAdvertThatCanCome) {
    using Script = VornGamesServices::Script;
    // The first row is the only one that waits. Each of the others lacks one thing: a scheduled
    // advert, an answer, a good answer or the brand system.
    const std::pair<Script, bool> cases[] = {
        {{.advert = 10_frames}, true},
        {{}, false},
        {{.answer = std::nullopt, .advert = 10_frames}, false},
        {{.answer = VornGamesServices::SERVICE_ERROR, .advert = 10_frames}, false},
        {{.hasBrandSystem = false, .advert = 10_frames}, false},
    };
    for (const auto& [script, waits] : cases) {
        // The old game goes first, so that the next launch starts from the new script.
        game.reset();
        VornGamesServices::getInstance().script = script;
        launch();
        // Readiness follows the answer alone; a missing brand system or advert does not change it.
        EXPECT_EQ(GameMechanics::vornGamesServicesIsReady, script.answer == VornGamesServices::SERVICES_READY);

        int calls = 0;
        BrandingManager::getInstance().requestOnGameAd([&] { ++calls; });
        // With no advert to come the callback runs within the request itself. Otherwise it waits
        // for the advert after 10 frames, and 20 steps later it must have run exactly once in
        // either case.
        EXPECT_EQ(calls, waits ? 0 : 1);
        step(20);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ShellTest, TheBridgePassesOnThePagesParametersAndTheBrandSystemsEvents) {
    game.reset();
    VornGamesServices& services = VornGamesServices::getInstance();
    // The page's parameters have to be in place before the launch, which is when the game picks
    // them up.
    services.flashVars = {{"siteID", "12"}};
    launch();
    BrandSystem& brandSystem = *services.connection.getComponentSystem("BrandSystem");
    EXPECT_FALSE(brandSystem.useGoogleAnalytics);

    rt::Scope scope;
    std::string heard;
    BrandingManager::getInstance().brandingReady.connect(scope, [&] { heard += "branding "; });
    BrandingManager::getInstance().localeChanged.connect(scope, [&] { heard += "locale"; });
    brandSystem.brandingReady.emit();
    services.report(VornGamesServices::LOCALE_CHANGED);
    // Both handlers write to one string, so this checks the order of the events and that each
    // arrived once.
    EXPECT_EQ(heard, "branding locale");
}

} // namespace
} // namespace game
