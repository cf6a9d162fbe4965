#pragma once

#include "game/general/GameData.h"
#include "game/physics/Units.h"
#include "runtime/display/Clip.h"

#include <string>
#include <string_view>

namespace game {

/// What a finished level hands in.
struct LevelResult {
    int lScore = 0;
    int lNumber = 0;
    int lStarScore = 0;
};

/// The screen from which the gallery was opened.
enum class GalleryOrigin { none, mainMenu, levelMap, level };

/// The player's progress and the rules that change it, the game-wide constants and flags, the outgoing links and
/// the localisation of clips. Whoever changes `gameData` directly must call `saveGameData`.
class GameMechanics {
public:
    static constexpr int LEVELS_QUANTITY = GameData::levelCount;
    static constexpr int INIT_LEVEL_SCORE = 1000;
    static constexpr int INIT_STAR_SCORE = 0;
    static constexpr int GAME_FULL_STARS = LEVELS_QUANTITY * GameData::starsPerLevel;
    static constexpr int FPS = 40;
    static constexpr double M_PHYS_SCALE = pixelsPerMetre;

    static inline bool LEVEL_COMPLETED = false;
    static inline bool isLevelRestarted = false;
    static inline bool GAME_MENU_BUTTONS_WAS_INIT = false;
    static inline bool vornGamesServicesIsReady = false;
    static inline GalleryOrigin fromToGallery = GalleryOrigin::none;
    /// The star bonus of the last level result.
    static inline int lScoreStarKoef = 0;
    static inline GameData gameData;

    static void init();
    /// Forgets everything, without saving.
    static void release();
    static void saveGameData();

    // Progress

    static void levelComplete(const LevelResult& result);
    static void setLastLevelCompleted();
    static void gravityIsFlipped();
    static int getTotalScore();
    static int getTotalStars();
    static int getNumberCompletedLevels();
    /// How many gallery pictures are open.
    static int getOpenImage();
    static void saveArrNewSticker(const std::vector<Sticker>& stickers);
    static std::vector<Sticker> loadArrNewSticker();
    /// In the other portal's edition, sends it the total score, the completed levels and, if asked, the stars.
    /// Does nothing in the standard edition, and never throws.
    static void submitToFelvaro(bool withStars = false);

    // The player's settings. Changing one does not save it.

    static void changeQuality();
    static void updateQuality();
    /// Flips sound and music together; the type "music" also fades the running track.
    static void changeSoundState(std::string_view type);

    // Links. `term` names the place of the click. None of these throws.

    static void vornMoreGames(std::string_view term = "");
    static void gotoWalkthrough(std::string_view term = "");
    /// `number` is 1, 2 or 3.
    static void playGlimpZorvoPrequel(int number, std::string_view term = "");
    static void addToYourSite();
    static std::string getLinkWithGAParameters(std::string_view term, std::string_view baseAddress);
    /// Opens any address, "mailto:" ones too, in a new window.
    static void openLink(const std::string& address);

    /// Whether the game file is served by one of the sponsor's portals.
    static bool checkOnVorngamesPortal();
    /// Whether play is tracked here: outside the sponsor's portals, and not on a Chinese system.
    static bool checkOnPerformancePortal();

    // Localised clips. Null is ignored.

    static void changeLanguageMc(const rt::ClipPtr& clip);
    /// Localises the clip now and after every change of language, for as long as it lives.
    static void addMcIntoArrLocaliz(const rt::ClipPtr& clip);

private:
    static void recordStars(LevelRecord& record, int stars);
    static void checkEarningEward();
    static void refreshLocalisation();

    static inline std::vector<std::weak_ptr<rt::Clip>> arrLocalizMc;
};

} // namespace game
