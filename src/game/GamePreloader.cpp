/*
 * Sets the version, the edition and the text fitting that the game starts from, then puts a new
 * shell on the stage.
 */
#include "game/GamePreloader.h"

#include "game/Main.h"
#include "game/Settings.h"
#include "game/localisation/TextFieldFit.h"
#include "runtime/Engine.h"

namespace game {

void Felvaro::Scores::submit(int totalScore) const {
    rt::trace("Felvaro.scores.submit {}", totalScore);
}

void Felvaro::Stats::submit(std::string_view name, int value) const {
    rt::trace("Felvaro.stats.submit {} {}", name, value);
}

std::shared_ptr<Main> GamePreloader::run(const Settings& settings) {
    GAME_VERSION = settings.version;
    VERSION_FELV = settings.edition == Edition::felvaro;
    if (VERSION_FELV) felvaro = std::make_unique<Felvaro>();
    TextFieldFit::bindTo(rt::engine().library());

    auto shell = std::make_shared<Main>();
    // The shell starts the game when it is put on the stage, so the statics above must be set by
    // now.
    rt::engine().stage().addChild(shell);
    return shell;
}

// Puts the statics back, so that a standard game made after a Felvaro one finds `felvaro` null.
void GamePreloader::release() {
    GAME_VERSION.clear();
    VERSION_FELV = false;
    felvaro.reset();
}

} // namespace game
