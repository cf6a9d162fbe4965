/*
 * Plays through the picture gallery: which pictures are open, which wear a sticker for being new,
 * and how the view slides from room to room. Stars are earned by calling GameMechanics directly,
 * then visit() opens the gallery from the main menu and the helpers read the state back from the
 * clips on the stage. Leaving through the menu button matters as much as entering, because that
 * visit uses up the stickers. Several tests restart the game to see what the saved record brings
 * back.
 */
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "runtime/tween/Tweens.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryTest : public tests::GameTest {
protected:
    // Steps after which a slide has come to rest; room() is compared exactly, so it must not be
    // read earlier.
    static constexpr int slideFrames = 41;

    void visit() { shell().gotoGalleryFromMainMenu(); }
    static void winAllStarsUpTo(int lastLevel) {
        for (int level = 1; level <= lastLevel; ++level) GameMechanics::levelComplete({0, level, 3});
    }

    /// The indices of the pictures that wear a sticker.
    std::vector<int> stickers() const {
        std::vector<int> indices;
        for (int index = 0; index < QX_SpaceGallery::pictureCount; ++index) {
            if (find(fmt::format("picture{}/newMc", index))) indices.push_back(index);
        }
        return indices;
    }
    std::string_view shown(int index) const { return findClip(fmt::format("picture{}/anim", index))->currentLabel(); }
    // The rooms are stacked downwards and the view moves up by one stage height per room: y = 0 is
    // room 1, y = -2 heights is room 3.
    double room() const { return 1 - find("image")->parent()->y() / rt::Stage::area.height; }
};

TEST_F(GalleryTest, APictureWearsItsStickerForOneVisit) {
    visit();
    EXPECT_EQ(shown(0), "artwork01");
    EXPECT_EQ(shown(23), "pictureClose");
    // The price is all the stars there are, three for each of 25 levels.
    EXPECT_EQ(textOf("picture23/numOpenPicture"), "75");
    EXPECT_THAT(stickers(), ElementsAre(0));
    click("menuBtn");
    EXPECT_EQ(game->status().screen, Screen::menu);

    // Three stars open the second picture. Its index is 1 and its label artwork02, since labels
    // count from one.
    winAllStarsUpTo(1);
    EXPECT_EQ(QX_SpaceGallery::getImage(), "artwork02");
    visit();
    EXPECT_EQ(shown(1), "artwork02");
    EXPECT_EQ(textOf("starScoreField"), "3 / 75");
    EXPECT_THAT(stickers(), ElementsAre(1));
    click("menuBtn");
    EXPECT_FALSE(QX_SpaceGallery::updateSave);

    winAllStarsUpTo(2);
    // The sticker for the third picture was earned but not yet seen, and the restart drops it
    // while the picture itself stays open.
    relaunch();
    visit();
    EXPECT_EQ(shown(2), "artwork03");
    EXPECT_THAT(stickers(), IsEmpty()) << "a sticker is lost when the game is closed before a visit";
}

TEST_F(GalleryTest, ItOpensInTheRoomOfTheNewestPicture) {
    winAllStarsUpTo(19);
    visit();
    step(slideFrames);
    EXPECT_EQ(room(), 5);
    EXPECT_EQ(shown(18), "artwork19");
    EXPECT_EQ(shown(19), "pictureClose");
    EXPECT_EQ(find("navigation")->position(), find("button5")->position());
}

TEST_F(GalleryTest, TheArrowsStopAtTheEndsAndWaitForTheirSlide) {
    // The rows build on each other, starting in room 1. A second arrow press during a slide is
    // ignored, so two presses reach room 2, whereas a numbered button is obeyed during a slide.
    const std::pair<std::vector<const char*>, int> presses[] = {
        {{"leftMc"}, 1}, {{"rightMc", "rightMc"}, 2}, {{"rightMc", "button6"}, 6}, {{"rightMc"}, 6}, {{"leftMc"}, 5},
    };
    visit();
    for (const auto& [buttons, expected] : presses) {
        for (const auto* button : buttons) click(button);
        step(slideFrames);
        EXPECT_EQ(room(), expected);
    }
}

TEST_F(GalleryTest, ALevelThatEndsItsTweensDoesNotStrandASlide) {
    visit();
    click("button3");
    step(slideFrames / 2);
    // Removing all tweens halfway would leave the view between two rooms if the slide depended on
    // its tween alone.
    engine.tweens().removeAll();
    step(slideFrames);
    EXPECT_EQ(room(), 3);
}

TEST_F(GalleryTest, AShortOrMalformedStickerListFallsBackPictureByPicture) {
    // The running game is ended before its stored record is edited, and the next launch reads the
    // edited one.
    game.reset();
    host.storage.data("glimpZorvoSpace_SO")["gameData"]["imageObject"] =
        nlohmann::json::parse(R"([7, {"checkNew": true, "watch": false}, {"checkNew": "yes"}])");
    relaunch();
    visit();
    // Entry 0 is not an object and takes its default, which for the first picture is a sticker.
    // Entry 1 is valid and has one. In entry 2 "yes" is not a boolean, so its default, no sticker,
    // applies.
    EXPECT_THAT(stickers(), ElementsAre(0, 1));
    click("menuBtn");
    EXPECT_EQ(GameMechanics::gameData.imageObject.size(), QX_SpaceGallery::pictureCount);
}

TEST_F(GalleryTest, TheWayBackIsTheMapWhenTheOriginIsLost) {
    visit();
    GameMechanics::fromToGallery = GalleryOrigin::none;
    click("menuBtn");
    EXPECT_EQ(game->status().screen, Screen::map);
}

} // namespace
} // namespace game
