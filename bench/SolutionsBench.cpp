// The game's speed over the solutions of all levels. The figures are in the counters; each has its goal beside it.

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Error.h"
#include "runtime/render/Renderer.h"
#include "tools/replay/ReplayPlayer.h"
#include "tools/replay/Solutions.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <numeric>

namespace {

/// 1280 x 1040 pixels.
constexpr double scale = 2;

// `setup` is built from the two members above it, so the order of declaration matters.
struct Assets {
    rt::ArtLibrary library{desktop::assetsFolder()};
    game::Settings settings = game::Settings::load(desktop::assetsFolder());
    tools::ReplaySetup setup{library, settings};
};

// Levels without a solution file are skipped. An empty result throws, since `mean` and
// `percentile` need at least one value. The benchmarks call this inside their loops, so the files
// are loaded anew on each pass.
std::vector<tools::Replay> solutions() {
    std::vector<tools::Replay> replays;
    for (int number = 1; number <= tools::levelCount; ++number) {
        if (const auto file = tools::solutionFile({number}); exists(file)) replays.push_back(tools::loadReplay(file));
    }
    if (replays.empty()) throw rt::Error("there are no solutions to measure");
    return replays;
}

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes its own copy, so the sorting leaves the caller's order alone. The index is rounded down:
// of 200 values, percent 50 picks index 199 * 50 / 100 = 99, and percent 100 the largest. `values`
// must not be empty, or size() - 1 would wrap around.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

double residentMebibytes() {
    double pages = 0;
    // The second field of statm is the resident size, so reading twice into `pages` drops the
    // first, the total size. With pages of 4096 bytes, 25600 of them make 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The median of 200 copies of the canvas, so that a few interrupted ones do not count. At 1280 x
// 1040 each copy moves 5,324,800 bytes.
double millisecondsOfACopy(const rt::Pixels& canvas) {
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(canvas.width) * canvas.height);
    std::vector<double> times(200);
    for (double& time : times) {
        time = millisecondsOf(
            [&] { benchmark::DoNotOptimize(std::memcpy(copy.data(), canvas.data, copy.size() * sizeof copy[0])); });
    }
    return percentile(times, 50);
}

void rules(benchmark::State& state) {
    Assets assets;
    double secondsPlayed = 0;
    for (auto _ : state) {
        for (const tools::Replay& replay : solutions()) {
            tools::ReplayPlayer player(replay, assets.setup);
            // Frames divided by the frame rate give seconds of play, which the counter below sets
            // against the time measured.
            secondsPlayed += player.play().frame / rt::engine().frameRate;
        }
    }
    state.counters["times real time (>200)"] = {secondsPlayed, benchmark::Counter::kIsRate};
}

void drawing(benchmark::State& state) {
    Assets assets;
    rt::Renderer renderer(scale);
    std::vector<double> times;
    for (auto _ : state) {
        for (const tools::Replay& replay : solutions()) {
            tools::ReplayPlayer(replay, assets.setup).play([&](int, auto) {
                // Only the drawing is timed; the replay's own work between the frames stays out of
                // `times`.
                times.push_back(millisecondsOf([&] { renderer.draw(rt::engine().stage()); }));
            });
        }
    }
    state.counters["mean ms"] = mean(times);
    // Dividing by the time of a plain copy on the same machine makes the figure depend less on how
    // fast that machine is.
    state.counters["mean in plain copies (<20)"] = mean(times) / millisecondsOfACopy(renderer.pixels());
    state.counters["99% ms (<8)"] = percentile(times, 99);
}

void starting(benchmark::State& state) {
    constexpr int restartsForMemory = 500;
    Assets assets;
    tools::HeadlessHost host;
    rt::Engine engine(host.host(), assets.library, 1);
    game::Game game(assets.settings);
    game.skipIntros();
    rt::Renderer renderer(scale);
    // Like a player, it comes from the menu.
    constexpr int menuEntrance = 120;
    for (int frame = 0; frame < menuEntrance; ++frame) engine.step();
    renderer.draw(engine.stage());
    const auto timeToPicture = [&](const auto& start) {
        // The host's records are emptied before the clock starts, so that they do not pile up over
        // hundreds of restarts and pass for growth of the game's memory.
        host.traceLog.lines.clear();
        host.audio.played.clear();
        return millisecondsOf([&] {
            start();
            engine.step();
            renderer.draw(engine.stage());
        });
    };
    const auto restart = [] { game::Main::_this->restartLevel(); };

    std::vector<double> firstFrames;
    std::vector<double> restarts;
    for (auto _ : state) {
        for (const tools::Replay& replay : solutions()) {
            firstFrames.push_back(timeToPicture([&] { game.skipToLevel(replay.level.value().number, false); }));
            // Restarts the level that the line above has just entered, so the two must stay in
            // this order.
            restarts.push_back(timeToPicture(restart));
        }
        // Taken after every solved level has been entered and restarted once, so that what those
        // first uses allocate is not counted as growth.
        const double before = residentMebibytes();
        for (int count = 0; count < restartsForMemory; ++count) timeToPicture(restart);
        state.counters["MiB grown in 500 restarts (0)"] = residentMebibytes() - before;
    }
    state.counters["slowest first frame ms (<100)"] = percentile(firstFrames, 100);
    state.counters["slowest restart ms (<25)"] = percentile(restarts, 100);
}

BENCHMARK(rules)->Unit(benchmark::kMillisecond);
// One iteration is one pass over all the solutions, which already gives many samples. Without the
// fixed number the library would choose how often to repeat it.
BENCHMARK(drawing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(starting)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
