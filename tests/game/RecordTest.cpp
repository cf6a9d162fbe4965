/*
 * Checks the saved record: its stored format, how results change it, and how it survives failing
 * services and damaged data. The tests report results through GameMechanics and then compare two
 * views, the live record and the JSON in the host's storage. A relaunch reads the JSON back, so it
 * shows what was really saved. Awards are read from the trace log, and taking them out leaves the
 * next check with new ones.
 */
#include "game/api/VornGamesServices.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordTest : public tests::GameTest {
protected:
    // Indexing JSON that is not const creates a missing entry, so tests ask contains() when an
    // entry's absence matters.
    nlohmann::json& stored() { return host.storage.data("glimpZorvoSpace_SO")["gameData"]; }
    // The order differs from levelComplete(), which takes the score first and the level second.
    static void complete(int level, int stars, int score = 500) { GameMechanics::levelComplete({score, level, stars}); }
    std::vector<std::string> takeAwards() { return takeTraced("AwardsService.submitAward "); }

    // A reference to the one live record, so it shows the reloaded values after a relaunch.
    GameData& record = GameMechanics::gameData;
};

TEST_F(RecordTest, AFirstRunStoresTheRecordInItsLastingFormat) {
    EXPECT_GT(host.storage.flushCount, 0);
    EXPECT_EQ(stored()["1"], R"({"score": 0, "isBlocked": false, "starScore": 0})"_json);
    EXPECT_EQ(stored()["25"], R"({"score": 0, "isBlocked": true, "starScore": 0})"_json);
    EXPECT_EQ(stored()["quality"], "High");
    EXPECT_EQ(stored()["musicState"], "on");
    EXPECT_EQ(stored()["gravityFlippedTimes"], 0);
}

TEST_F(RecordTest, OnlyNewStarsPayABonusAndTheBestScoreStays) {
    struct Play {
        int score, stars;
        int bonus;
        LevelRecord best;
    };
    // 640 plus 2000 for two new stars makes 2640. 900 with one star brings no bonus and stays
    // below it. Seven stars count as three, so one is new: 700 plus 1000 is still below 2640, and
    // only the stars improve.
    for (const Play play : {Play{640, 2, 2000, {2640, false, 2}}, Play{900, 1, 0, {2640, false, 2}},
                            Play{700, 7, 1000, {2640, false, 3}}}) {
        complete(1, play.stars, play.score);
        EXPECT_EQ(GameMechanics::lScoreStarKoef, play.bonus);
        EXPECT_EQ(record.level(1), play.best);
    }
    EXPECT_EQ(QX_SpaceGallery::getImage(), "artwork02");

    relaunch();
    EXPECT_EQ(GameMechanics::getTotalScore(), 2640);
    EXPECT_FALSE(record.level(2).isBlocked);
    EXPECT_TRUE(record.level(3).isBlocked);
}

TEST_F(RecordTest, AWholeGameOpensEveryPictureAndEarnsItsAwardsAgainAndAgain) {
    std::vector<int> pictures;
    std::vector<std::vector<std::string>> awards;
    for (int level = 1; level <= 25; ++level) {
        complete(level, 3);
        EXPECT_EQ(GameMechanics::getNumberCompletedLevels(), level);
        pictures.push_back(record.openImage);
        awards.push_back(takeAwards());
    }
    // Index 16 is level 17. Not every level opens a picture: levels 17 and 18 both end at 18,
    // levels 21 and 22 both at 21.
    EXPECT_THAT(std::vector(pictures.begin() + 16, pictures.end()), ElementsAre(18, 18, 19, 20, 21, 21, 22, 23, 24));
    EXPECT_THAT(awards[3], IsEmpty());
    EXPECT_THAT(awards[4], ElementsAre("award1"));
    // Awards are submitted again with each later result, so award1 returns beside the new award2.
    EXPECT_THAT(awards[6], ElementsAre("award1", "award2"));
    EXPECT_THAT(awards[24], ElementsAre("award1", "award2", "award5"));

    complete(25, 3);
    EXPECT_FALSE(host.traceLog.contains("wexbotTrack lastLevelCompleted")) << "only the first completion is tracked";
}

TEST_F(RecordTest, ServicesThatFailCostTheAwardsButNotTheProgress) {
    for (int level = 1; level <= 4; ++level) complete(level, 0);
    VornGamesServices& services = VornGamesServices::getInstance();

    services.script.submissionsFail = true;
    complete(5, 1);
    expectedFailures = 1;
    // The next level is opened and stored although the submission failed.
    EXPECT_EQ(stored()["6"]["isBlocked"], false);

    services.script.submissionsFail = false;
    services.report(VornGamesServices::SERVICE_ERROR);
    complete(6, 1);
    // Level 5 is already complete, so award1 would be due again here; the reported error holds it
    // back.
    EXPECT_THAT(takeAwards(), IsEmpty());
}

TEST_F(RecordTest, FlipsEarnTheirAwardFromTheHundredthAndStopAt102) {
    for (int flip = 0; flip < 99; ++flip) GameMechanics::gravityIsFlipped();
    EXPECT_THAT(takeAwards(), IsEmpty());
    for (int flip = 0; flip < 10; ++flip) GameMechanics::gravityIsFlipped();
    // The count goes from 99 to 109 calls, but only the 100th, 101st and 102nd submit the award,
    // after which the count stands still.
    EXPECT_THAT(takeAwards(), ElementsAre("award3", "award3", "award3"));
    EXPECT_EQ(stored()["gravityFlippedTimes"], 102);
}

TEST_F(RecordTest, ADamagedEntryTakesItsDefaultAndTheRestIsKept) {
    stored() = R"({"quality": 7, "soundState": "off", "showIntro": "no", "openImage": [],
        "1": {"score": 1e300, "starScore": 9}, "2": {"score": "x", "isBlocked": false, "starScore": 2}, "3": 5,
        "imageObject": [null, {"checkNew": true, "watch": true}, {"checkNew": 1}]})"_json;
    const GameData read = GameData::read(stored());
    // null takes the first picture's default, a new sticker; the number 1 is not a boolean and
    // falls back to false.
    EXPECT_THAT(read.imageObject, ElementsAre(Sticker{true, false}, Sticker{true, true}, Sticker{false, false}));

    relaunch();
    EXPECT_EQ(record.quality, rt::Quality::high);
    // The sound was stored as off. The music has no entry at all and is read as off too.
    EXPECT_FALSE(record.soundState || record.musicState);
    // Nine stars are cut to three, and level 2 keeps its two although its score is unreadable.
    EXPECT_EQ(GameMechanics::getTotalStars(), 5);
    EXPECT_EQ(record.level(2), (LevelRecord{0, false, 2}));
    EXPECT_EQ(record.level(3), LevelRecord{});

    GameMechanics::gravityIsFlipped();
    GameMechanics::saveGameData();
    EXPECT_FALSE(stored().contains("gravityFlippedTimes")) << "a record without the count never counts";
    EXPECT_EQ(GameData::read("nonsense"), GameData{});
}

TEST_F(RecordTest, QualityGoesRoundAndIsAppliedAtTheNextStart) {
    for (const auto quality : {rt::Quality::low, rt::Quality::medium, rt::Quality::high, rt::Quality::low}) {
        GameMechanics::changeQuality();
        EXPECT_EQ(stage.quality, quality);
    }
    Main::_gameEventsManager->saveGameData();
    // Changing the stage by hand makes sure that the low quality seen after the relaunch comes
    // from the saved record.
    stage.quality = rt::Quality::high;
    relaunch();
    EXPECT_EQ(stage.quality, rt::Quality::low);
}

} // namespace
} // namespace game
