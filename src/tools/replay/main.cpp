/*
 * Turns the command line into one run of the game and reports it. main parses the options and
 * loads the replay, run builds what the game needs, and play picks one of four modes: search,
 * windows, jitter runs or a single watched run. Each mode hands back one result, whose errors go
 * to standard error and whose summary is the closing line on standard output.
 */
#include "desktop/files/AssetsFolder.h"
#include "desktop/files/ConsoleTraceLog.h"
#include "desktop/files/FileStorage.h"
#include "runtime/art/ArtLibrary.h"
#include "tools/replay/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int exitUnreadable = 2;
constexpr int defaultJitter = 3;

// A run count or reach of 0 means that its mode was not asked for. The jitter is optional because
// its default depends on the mode: 3 for jitter runs, 0 for a watched run.
struct Options {
    std::string file;
    std::uint64_t seed = 1;
    std::optional<int> jitter;
    std::string dataFolder;
    std::string language = "en";
    std::optional<std::string> settingsFile;
    bool trace = false;
    tools::Viewing viewing;
    int jitterRuns = 0;
    int windowReach = 0;
    int searchRuns = 0;
    std::vector<std::string> searchActions;
};

void declare(CLI::App& app, Options& options) {
    // Counts start at 1, so a value given by the user cannot be mistaken for the 0 that stands for
    // an absent option.
    const CLI::Range counts(1, 1'000'000, "");
    app.add_option("FILE", options.file, "The replay (see docs/levels.md)")->required();
    app.add_option("--seed", options.seed, "Seeds the game, the jitter and the search");
    app.add_option("--jitter", options.jitter, "Plays each line up to this many frames early or late")
        ->check(CLI::Range(0, 10'000, ""));
    app.add_option("--data-dir", options.dataFolder, "Keeps progress in this folder; else nothing is stored");
    app.add_option("--language", options.language, "The system's language, such as de or zh-CN");
    app.add_option("--settings", options.settingsFile, "Lays this file over the game's settings");
    app.add_flag("--trace", options.trace, "Writes the trace log to standard error");

    tools::Viewing& viewing = options.viewing;
    auto* shot =
        app.add_option("--shot", viewing.shots, "Saves that frame, or the last if it is not reached; repeatable");
    // Without extra arguments, each --shot takes just one pair and leaves a FILE that follows it
    // alone. The range applies to index 0, the frame, since the picture's name is no number.
    shot->type_name("FRAME OUT.png")->allow_extra_args(false)->check(CLI::Range(0, INT_MAX, "").application_index(0));
    auto* sheet =
        app.add_option("--sheet", viewing.sheetFile, "Saves a contact sheet of the run")->type_name("OUT.png");
    app.add_option("--every", viewing.sheetInterval, "Frames between the sheet's pictures")
        ->check(counts)
        ->capture_default_str();
    app.add_option("--scale", viewing.camera.scale, "Scales the pictures")->check(CLI::Range(0.1, 8.0));
    app.add_flag("--physics", viewing.camera.showsPhysics, "Draws bodies and joints over the art");
    app.add_flag("--path", viewing.camera.showsPath,
                 "Draws the hero's path, with frame numbers and a red dot at each input");
    auto* log =
        app.add_option("--log", viewing.logInterval, "Prints the moving bodies every so many frames and at each input")
            ->check(counts);

    auto* jitterRuns =
        app.add_option("--jitter-runs", options.jitterRuns, "Tries this many jitter seeds (--jitter 3 unless given)");
    // An exclusion works in both directions, so each mode has to name only the viewing options and
    // the modes declared before it. Together these calls leave at most one mode for play to
    // choose.
    jitterRuns->check(counts)->excludes(shot, sheet, log);
    auto* windows =
        app.add_option("--windows", options.windowReach,
                       "Moves each action alone up to this many frames either way, and prints how far it wins");
    windows->check(counts)->excludes(shot, sheet, log, jitterRuns);
    auto* search = app.add_option("--search", options.searchRuns,
                                  "Goes on from the last line with random flips and Space, this many times");
    search->check(counts)->excludes(shot, sheet, log, jitterRuns, windows);
    app.add_option("--search-with", options.searchActions,
                   "One more action for the search, such as 'click 80 300'; repeatable")
        ->allow_extra_args(false)
        ->needs(search);
}

// The modes are functions of the tools namespace, found without a prefix through the types of
// their arguments. The order of the tests does not matter, as the parser lets no two of these
// modes through together.
tools::ReplayResult play(const tools::Replay& replay, const tools::ReplaySetup& setup, const Options& options) {
    if (options.searchRuns > 0) return search(replay, setup, options.searchActions, options.searchRuns);
    if (options.windowReach > 0) return showWindows(replay, setup, options.windowReach);
    if (options.jitterRuns > 0)
        return tryJitter(replay, setup, options.jitter.value_or(defaultJitter), options.jitterRuns);
    // A jitter seed is the game's seed as well, so a single --seed value repeats the whole run.
    return watch(jittered(replay, options.jitter.value_or(0), options.seed), setup, options.viewing);
}

tools::ReplayResult run(const tools::Replay& replay, const Options& options) {
    // The storage stays empty without a data folder, and the setup then carries a null pointer.
    // The setup refers to the locals here instead of owning them, so they must all live until play
    // returns.
    std::optional<desktop::FileStorage> storage;
    if (!options.dataFolder.empty()) storage.emplace(options.dataFolder, std::cerr);
    const auto assets = desktop::assetsFolder();
    const auto settings = game::Settings::load(assets, options.settingsFile);
    rt::ArtLibrary library(assets);
    desktop::ConsoleTraceLog traceLog(options.trace);

    const tools::ReplaySetup setup{library,  settings, options.seed, options.language, storage ? &*storage : nullptr,
                                   &traceLog};
    tools::ReplayResult result = play(replay, setup, options);
    // This comes after the run, when the library has served the art that the game asked for. If it
    // throws, the result is dropped and main prints no summary.
    library.throwIfFaulty();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a replay in the real game, without a window.", "zorvo-replay");
    declare(app, options);
    CLI11_PARSE(app, argc, argv);

    // The status tells the two kinds of failure apart: 2 while the replay itself is being loaded,
    // EXIT_FAILURE for whatever goes wrong after that.
    int failureStatus = exitUnreadable;
    try {
        const tools::Replay replay = tools::loadReplay(options.file);
        failureStatus = EXIT_FAILURE;
        const tools::ReplayResult result = run(replay, options);
        // The modes may have left text in the buffer of standard output. Flushing it keeps that
        // text ahead of the errors when both streams go to the same place.
        std::fflush(stdout);
        for (const std::string& error : result.errors) fmt::print(stderr, "error at {}\n", error);
        fmt::print("{}\n", result.summary());
        // A lost level is a successful run too. A caller has to read the outcome from the summary.
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return failureStatus;
    }
}
