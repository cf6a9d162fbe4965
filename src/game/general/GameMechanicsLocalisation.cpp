// Showing clips in the current language.

#include "game/general/GameMechanics.h"
#include "game/localisation/VornGame.h"

#include <algorithm>

namespace game {
namespace {

/// A clip with fewer frames has only the twelve main languages.
constexpr int fewestFramesOfFullClip = 13;

// Maps a regional or additional language to a main one, so that a short clip still has a frame to
// show: "es_ar" becomes "es" and "jp" becomes "en_us". Other codes pass unchanged.
std::string_view nearestMainLanguage(std::string_view code) {
    if (code == "es_mx" || code == "es_ar") return "es";
    if (code == "en_uk" || code == "ar" || code == "jp" || code == "cn" || code == "in") return "en_us";
    return code;
}

} // namespace

void GameMechanics::changeLanguageMc(const rt::ClipPtr& clip) {
    if (!clip || !VornGame::currentLanguage) return;
    const std::string_view code = VornGame::currentLanguage->name;
    // A failure is reported here and goes no further, so one clip without the right frame does not
    // keep `refreshLocalisation` from reaching the rest.
    try {
        clip->gotoAndStop(clip->totalFrames() < fewestFramesOfFullClip ? nearestMainLanguage(code) : code);
    } catch (const std::exception& failure) {
        rt::reportFailure(fmt::format("ERORR GameMechanics->changeLanguageMc {} name: {}", failure.what(), clip->name),
                          failure);
    }
}

// Dead entries are dropped first, so the list does not keep growing as clips come and go. A clip
// that is already registered is not added twice, but it is still shown in the current language
// again.
void GameMechanics::addMcIntoArrLocaliz(const rt::ClipPtr& clip) {
    std::erase_if(arrLocalizMc, [](const auto& registered) { return registered.expired(); });
    const auto isSame = [&](const auto& registered) { return registered.lock() == clip; };
    if (std::ranges::none_of(arrLocalizMc, isSame)) arrLocalizMc.push_back(clip);
    changeLanguageMc(clip);
}

void GameMechanics::refreshLocalisation() {
    // Walking a copy keeps the loop valid if a change of frame registers another clip. Clips that
    // have died lock to null, which `changeLanguageMc` ignores.
    for (const auto& clip : std::vector(arrLocalizMc)) changeLanguageMc(clip.lock());
}

} // namespace game
