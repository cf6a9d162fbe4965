// What a level's result does to the record, the totals, and the awards.

#include "game/GamePreloader.h"
#include "game/Main.h"
#include "game/api/VornGamesServices.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"

#include <algorithm>

namespace game {
namespace {

constexpr int bonusPerNewStar = 1000;
constexpr int levelsForAward = 5;
constexpr int starsForAward = 20;
constexpr int flipsForAward = 100;
constexpr int mostFlipsCounted = 102;

/// Levels open in order, so the sum ends at the first blocked one.
int sumOverOpenLevels(int LevelRecord::*value) {
    // Takes a pointer to member, so score and stars share one rule about where the sum stops.
    int sum = 0;
    for (const LevelRecord& record : GameMechanics::gameData.levels) {
        if (record.isBlocked) break;
        sum += record.*value;
    }
    return sum;
}

} // namespace

// `lNumber` must be from 1 to `LEVELS_QUANTITY`, since `level` throws on anything else. The record
// is changed first, then listeners are told, and the save and the awards follow.
void GameMechanics::levelComplete(const LevelResult& result) {
    LEVEL_COMPLETED = true;
    lScoreStarKoef = 0;
    const bool isLastLevel = result.lNumber == LEVELS_QUANTITY;
    if (isLastLevel) setLastLevelCompleted();

    LevelRecord& record = gameData.level(result.lNumber);
    // Must come before the score, because it sets `lScoreStarKoef`. Going from 1 star to 3 with an
    // `lScore` of 800 gives a bonus of 2000 and a result of 2800. A replay with the same 3 stars
    // earns no bonus, so the higher of the old and new scores is kept.
    recordStars(record, std::min(result.lStarScore, GameData::starsPerLevel));
    record.score = std::max(record.score, result.lScore + lScoreStarKoef);

    // `isLastLevel` is tested before the lookup, because there is no level after the last and
    // `level(next)` would throw.
    if (const int next = result.lNumber + 1; !isLastLevel && gameData.level(next).isBlocked) {
        gameData.level(next).isBlocked = false;
        rt::trace("Разблокируем уровень {}", next);
        rt::trace("isBlocked = false");
    }
    Main::_gameEventsManager->changedLevelsData();
    saveGameData();
    checkEarningEward();
}

void GameMechanics::recordStars(LevelRecord& record, int stars) {
    rt::trace("было собрано {}", record.starScore);
    rt::trace("сайчас собрано {}", stars);
    if (stars <= record.starScore) return;

    lScoreStarKoef = (stars - record.starScore) * bonusPerNewStar;
    // Stored before `getOpenImage` is called, as that counts from the stars in the record. The
    // gallery is updated only when the new total reaches a further picture.
    record.starScore = stars;
    if (const int openPictures = getOpenImage(); gameData.openImage < openPictures) {
        gameData.openImage = openPictures;
        rt::trace("Открыто уже картин{}", openPictures);
        Main::_spaceGallery->updateImage(openPictures);
    }
}

// The flag works as a latch: later wins of the last level return early, so the event is tracked
// once for a record.
void GameMechanics::setLastLevelCompleted() {
    if (gameData.lastLevelCompleted) return;
    gameData.lastLevelCompleted = true;
    saveGameData();
    Main::_this->wexbotTrack("lastLevelCompleted");
}

// Keeps no note of what was awarded, so each finished level submits again every award whose
// threshold is met. The full count of stars is 25 * 3 = 75.
void GameMechanics::checkEarningEward() {
    if (!vornGamesServicesIsReady) return;
    rt::guarded("ОШИБКА  -> checkEarningEward", [] {
        if (getNumberCompletedLevels() >= levelsForAward) AwardsService::submitAward("award1");
        if (getTotalStars() >= starsForAward) AwardsService::submitAward("award2");
        if (getTotalStars() >= GAME_FULL_STARS) AwardsService::submitAward("award5");
    });
}

void GameMechanics::gravityIsFlipped() {
    std::optional<int>& flips = gameData.gravityFlippedTimes;
    rt::trace("Gravity Is Flipped Times {}", flips ? std::to_string(*flips) : "undefined");
    if (!flips || *flips >= mostFlipsCounted) return;

    // The count is raised before the test, so the award is submitted at 100, 101 and 102 flips,
    // which leaves two more tries if the services were not ready at 100. At 102 the early return
    // above ends both counting and saving.
    if (++*flips >= flipsForAward && vornGamesServicesIsReady) {
        rt::guarded("ОШИБКА  -> gravityIsFlipped", [] { AwardsService::submitAward("award3"); });
    }
    saveGameData();
}

int GameMechanics::getTotalScore() {
    const int total = sumOverOpenLevels(&LevelRecord::score);
    rt::trace("totalScore {}", total);
    return total;
}

int GameMechanics::getTotalStars() {
    return sumOverOpenLevels(&LevelRecord::starScore);
}

// Searches down from the last level for the highest open one, and all below it count as completed:
// if level 4 is the highest open, the answer is 3. An open last level proves only 24, so
// `lastLevelCompleted` decides between 24 and 25.
int GameMechanics::getNumberCompletedLevels() {
    int highestOpen = LEVELS_QUANTITY;
    while (highestOpen > 1 && gameData.level(highestOpen).isBlocked) --highestOpen;
    const bool isAllDone = highestOpen == LEVELS_QUANTITY && gameData.lastLevelCompleted;
    const int completed = isAllDone ? LEVELS_QUANTITY : highestOpen - 1;
    rt::trace("------------>LevelCompleted = {}", completed);
    return completed;
}

// Counts the star thresholds that the total has reached. If they were 5, 10 and 20, then 12 stars
// would open 2 pictures. The total is captured once instead of being summed for each threshold.
int GameMechanics::getOpenImage() {
    const auto isReached = [stars = getTotalStars()](int threshold) { return threshold <= stars; };
    return static_cast<int>(std::ranges::count_if(QX_SpaceGallery::arrStarSum, isReached));
}

void GameMechanics::submitToFelvaro(bool withStars) {
    // Leaves before the portal pointer is dereferenced. The submissions below share one guard, so
    // a failure in one skips those after it.
    if (!GamePreloader::VERSION_FELV) return;
    rt::guarded("ОШИБКА  -> submitToFelvaro", [withStars] {
        const Felvaro& portal = *GamePreloader::felvaro;
        portal.scores.submit(getTotalScore());
        portal.stats.submit("LevelsCompleted", getNumberCompletedLevels());
        if (withStars) portal.stats.submit("StarsCompleted", getTotalStars());
    });
}

} // namespace game
