/*
 * Runs a replay in one of four ways and prints what came of it: once with pictures and a log, many
 * times with shaken timing, many times with single actions moved, or as random continuations of an
 * opening. Each function leaves the playing to ReplayPlayer or to helpers that return a list of
 * trials or windows, then sums that list up and picks one result to return.
 */
#include "tools/replay/Commands.h"

#include "tools/replay/ActionWindows.h"
#include "tools/replay/LevelLog.h"
#include "tools/replay/RunSheet.h"
#include "tools/replay/Trials.h"

namespace tools {

ReplayResult watch(const Replay& replay, const ReplaySetup& setup, Viewing viewing) {
    // Locals are destroyed in reverse order, so the log, the sheet and the camera all go before
    // the player.
    ReplayPlayer player(replay, setup);
    Camera camera(viewing.camera);
    std::optional<RunSheet> sheet;
    std::optional<LevelLog> log;
    if (!viewing.sheetFile.empty()) sheet.emplace(camera, viewing.sheetInterval);
    if (viewing.logInterval > 0) log.emplace(player, viewing.logInterval);

    ReplayResult result = player.play([&](int frame, std::span<const ReplayLine> begun) {
        // The camera comes first, so that a shot or sheet cell of this frame already holds this
        // frame's footprint.
        camera.follow(frame, !begun.empty());
        if (log) log->observe(frame, begun);
        if (sheet) sheet->observe(frame);
        for (const auto& [shotFrame, file] : viewing.shots) {
            if (shotFrame == frame) camera.shoot(file);
        }
    });

    for (const auto& [shotFrame, file] : viewing.shots) {
        // Earlier shots were taken during the run. If it ended at frame 320, a shot asked for at
        // 500 is taken now and shows frame 320.
        if (shotFrame <= result.frame) continue;
        fmt::print(stderr, "{} shows frame {}, where the run ended\n", file, result.frame);
        camera.shoot(file);
    }
    if (sheet) sheet->save(result.frame, viewing.sheetFile, viewing.camera.scale);
    return result;
}

ReplayResult tryJitter(const Replay& replay, const ReplaySetup& setup, int jitter, int count) {
    const std::vector<Trial> trials = playJittered(replay, setup, jitter, count);
    const Trial* firstFailure = nullptr;
    int perfectCount = 0;
    for (const Trial& trial : trials) {
        if (trial.result.isPerfect()) {
            ++perfectCount;
            continue;
        }
        // Points into `trials`, which must not change until the result is copied out below.
        if (!firstFailure) firstFailure = &trial;
        fmt::print("--jitter {} --seed {}: {}\n", jitter, trial.seed, trial.result.summary());
    }
    fmt::print("{} of {} runs won with three stars and no errors\n", perfectCount, count);
    // If every run was perfect the last one stands for them, so there must be at least one trial.
    return (firstFailure ? *firstFailure : trials.back()).result;
}

ReplayResult showWindows(const Replay& replay, const ReplaySetup& setup, int reach) {
    // Each action costs up to `reach` runs in either direction: 3 actions with a reach of 10 take
    // at most 60.
    const std::vector<ActionWindow> windows = measureWindows(replay, setup, reach);
    const ActionWindow* narrowest = nullptr;
    int shortCount = 0;
    for (const ActionWindow& window : windows) {
        // With a reach of 10 the full width is 20, so -10 to +10 is not short, while -10 to +7,
        // which is 17 wide, is.
        const bool isShort = window.latest - window.earliest < 2 * reach;
        fmt::print("{:5} {:<24} {:+3} to {:+3}{}\n", window.line.frame, window.line.text, window.earliest,
                   window.latest, isShort ? "  short" : "");
        shortCount += isShort ? 1 : 0;
        const auto width = [](const ActionWindow& each) { return each.latest - each.earliest; };
        // Of equally narrow windows the first is kept.
        if (!narrowest || width(window) < width(*narrowest)) narrowest = &window;
    }
    if (narrowest) {
        fmt::print("{} of {} actions may be moved {} frames either way; the narrowest is at {}, {} to {}\n",
                   windows.size() - shortCount, windows.size(), reach, narrowest->line.frame, narrowest->earliest,
                   narrowest->latest);
    }
    // Measuring yields windows but no result, so the unchanged replay is played once more.
    return ReplayPlayer(replay, setup).play();
}

ReplayResult search(const Replay& opening, const ReplaySetup& setup, const std::vector<std::string>& moreActions,
                    int count) {
    constexpr std::size_t winsShown = 3;
    const std::vector<Trial> trials = playAtRandom(opening, setup, moreActions, count);
    // Wins are copied, because sorting `trials` itself would change which run is last and what
    // `firstWithErrors` points to.
    std::vector<Trial> wins;
    int deathCount = 0;
    const Trial* firstWithErrors = nullptr;
    for (const Trial& trial : trials) {
        if (trial.result.status.outcome == game::Outcome::complete) wins.push_back(trial);
        if (trial.result.status.outcome == game::Outcome::dead) ++deathCount;
        if (trial.result.errorCount > 0 && !firstWithErrors) firstWithErrors = &trial;
    }
    // A stable sort, so among wins of equal length the one found first stays ahead.
    std::ranges::stable_sort(wins, {}, [](const Trial& trial) { return trial.replay.lines.size(); });

    // The heading starts with '#', which the replay parser skips, so the printed text can be used
    // as a replay file.
    if (firstWithErrors)
        fmt::print("# error at {}\n{}\n", firstWithErrors->result.errors.front(), toText(firstWithErrors->replay));
    for (const Trial& win : std::span(wins).first(std::min(winsShown, wins.size()))) {
        fmt::print("# wins at frame {}\n{}\n", win.result.frame, toText(win.replay));
    }
    fmt::print("of {} random runs, {} won and {} died\n", count, wins.size(), deathCount);
    return (wins.empty() ? trials.back() : wins.front()).result;
}

} // namespace tools
