#pragma once

#include "runtime/display/Stage.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The best that the player has done in one level.
struct LevelRecord {
    int score = 0;
    bool isBlocked = true;
    int starScore = 0;

    bool operator==(const LevelRecord&) const = default;
};

/// The state of a gallery picture's "new" sticker.
struct Sticker {
    /// The picture has been opened.
    bool checkNew = false;
    /// Its sticker has been shown.
    bool watch = false;

    bool operator==(const Sticker&) const = default;
};

/// The saved record. A new one is a first run's.
struct GameData {
    static constexpr int levelCount = 25;
    static constexpr int starsPerLevel = 3;

    rt::Quality quality = rt::Quality::high;
    /// True is "on". The two always change together.
    bool soundState = true;
    bool musicState = true;
    bool showIntro = true;
    /// A record that was stored without this count never gets one.
    std::optional<int> gravityFlippedTimes = 0;
    bool lastLevelCompleted = false;
    std::array<LevelRecord, levelCount> levels{LevelRecord{.isBlocked = false}};
    /// In gallery order. It may be shorter than the gallery; a malformed entry was given its first-run flags.
    std::vector<Sticker> imageObject;
    int openImage = 0;

    /// Levels count from 1.
    LevelRecord& level(int number) { return levels.at(static_cast<std::size_t>(number - 1)); }

    /// Never fails: an entry that is missing or makes no sense takes its default, and the rest is kept.
    static GameData read(const nlohmann::json& stored);
    void write(nlohmann::json& stored) const;

    bool operator==(const GameData&) const = default;
};

/// "Low", "Medium" or "High".
std::string_view qualityName(rt::Quality quality);

} // namespace game
