/*
 * Converts the player's saved progress between JSON and GameData. read starts from a fresh
 * GameData and takes over only entries of the expected kind, so a damaged entry costs its own
 * value and not the whole save. write stores under the same keys, and the two must be changed
 * together.
 */
#include "game/general/GameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

using Json = nlohmann::json;

/// Far above anything that play can reach, and low enough for the levels' totals to fit an int.
constexpr double largestNumber = 10'000'000;

/// Null when `object` has no such entry, or is no object at all.
const Json& entry(const Json& object, const std::string& key) {
    // Static because a reference to it is returned. find gives end() on anything that is not an
    // object, so callers can chain lookups without checking the kind first.
    static const Json nothing;
    const auto found = object.find(key);
    return found == object.end() ? nothing : *found;
}

void readFlag(const Json& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
}

void readCount(const Json& value, int& count) {
    // Clamped before the cast, as converting an out-of-range double to int is undefined. -5
    // becomes 0, 2.7 becomes 2 and 1e300 becomes 10000000.
    if (value.is_number()) count = static_cast<int>(std::clamp(value.get<double>(), 0.0, largestNumber));
}

// The level passed in supplies the fallbacks: a field that is missing or of the wrong kind keeps
// its value.
LevelRecord readLevel(const Json& stored, LevelRecord level) {
    readCount(entry(stored, "score"), level.score);
    readFlag(entry(stored, "isBlocked"), level.isBlocked);
    readCount(entry(stored, "starScore"), level.starScore);
    level.starScore = std::min(level.starScore, GameData::starsPerLevel);
    return level;
}

std::vector<Sticker> readStickers(const Json& stored) {
    std::vector<Sticker> stickers;
    if (!stored.is_array()) return stickers;
    for (const Json& item : stored) {
        // A damaged item still yields a sticker, so the ones after it keep their positions. Its
        // fallback has checkNew set only when it is the first in the list. The stored pair is used
        // only if both flags are booleans.
        Sticker sticker{.checkNew = stickers.empty()};
        const Json& checkNew = entry(item, "checkNew");
        const Json& watch = entry(item, "watch");
        if (checkNew.is_boolean() && watch.is_boolean()) sticker = {checkNew.get<bool>(), watch.get<bool>()};
        stickers.push_back(sticker);
    }
    return stickers;
}

} // namespace

GameData GameData::read(const Json& stored) {
    GameData data;
    // Only these two names are looked for; "High" or anything unknown leaves the default quality.
    for (const auto quality : {rt::Quality::low, rt::Quality::medium}) {
        if (entry(stored, "quality") == Json(qualityName(quality))) data.quality = quality;
    }
    // The two switches only ever flip together, so a damaged one follows the other: else they would differ for good.
    data.soundState = data.musicState = entry(stored, "soundState") != "off" && entry(stored, "musicState") != "off";
    readFlag(entry(stored, "showIntro"), data.showIntro);
    // A save without this entry means that there is no count, which is different from 0, and write
    // leaves the entry out in that case. When the save is no object at all, the default count
    // stays. The other branch relies on a fresh GameData holding a value.
    if (const Json& flips = entry(stored, "gravityFlippedTimes"); stored.is_object() && flips.is_null()) {
        data.gravityFlippedTimes.reset();
    } else {
        readCount(flips, *data.gravityFlippedTimes);
    }
    readFlag(entry(stored, "lastLevelCompleted"), data.lastLevelCompleted);
    for (int number = 1; number <= levelCount; ++number) {
        data.level(number) = readLevel(entry(stored, std::to_string(number)), data.level(number));
    }
    data.imageObject = readStickers(entry(stored, "imageObject"));
    readCount(entry(stored, "openImage"), data.openImage);
    return data;
}

void GameData::write(Json& stored) const {
    // Anything but an object is replaced, while an existing object keeps the keys that are not
    // written here.
    if (!stored.is_object()) stored = Json::object();
    stored["quality"] = qualityName(quality);
    stored["soundState"] = soundState ? "on" : "off";
    stored["musicState"] = musicState ? "on" : "off";
    stored["showIntro"] = showIntro;
    if (gravityFlippedTimes) stored["gravityFlippedTimes"] = *gravityFlippedTimes;
    stored["lastLevelCompleted"] = lastLevelCompleted;
    for (int number = 1; const LevelRecord& record : levels) {
        // Keys count from 1, so levels[0] is stored as "1", matching the loop in read.
        stored[std::to_string(number++)] = {
            {"score", record.score}, {"isBlocked", record.isBlocked}, {"starScore", record.starScore}};
    }
    // Starts from an empty array, so stickers of an earlier save do not linger.
    Json& stickers = stored["imageObject"] = Json::array();
    for (const Sticker& sticker : imageObject) {
        stickers.push_back({{"checkNew", sticker.checkNew}, {"watch", sticker.watch}});
    }
    stored["openImage"] = openImage;
}

std::string_view qualityName(rt::Quality quality) {
    constexpr std::array names{"Low", "Medium", "High"};
    // Indexed by the enumerator's value, so the order must follow rt::Quality, and at() throws for
    // a value past the end. The view points to a string literal and outlives the local array.
    return names.at(static_cast<std::size_t>(quality));
}

} // namespace game
