#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

class Main;
struct Settings;

/// An offline stand-in for the interface of the other portal, Felvaro: it writes what it is sent to the trace log.
struct Felvaro {
    struct Scores {
        void submit(int totalScore) const;
    } scores;
    struct Stats {
        void submit(std::string_view name, int value) const;
    } stats;
};

/// What runs before the game: it knows the version and the edition, and puts the shell on the stage.
class GamePreloader {
public:
    static inline std::string GAME_VERSION;
    static inline bool VERSION_FELV = false;
    /// Null in the standard edition. `GameMechanics::submitToFelvaro` is the usual way to it.
    static inline std::unique_ptr<Felvaro> felvaro;

    static std::shared_ptr<Main> run(const Settings& settings);
    static void release();
};

} // namespace game
