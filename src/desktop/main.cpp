/*
 * Reads the command line, then builds the game's parts inside play() and runs the main loop there
 * until the player leaves. The parts are locals, destroyed in reverse order, so the engine goes
 * before the host, window and library it was built from, after an exception too. What play()
 * throws ends in main() as one line on standard error and a failing exit status.
 */
#include "desktop/audio/Mixer.h"
#include "desktop/files/AssetsFolder.h"
#include "desktop/files/ConsoleTraceLog.h"
#include "desktop/files/FileStorage.h"
#include "desktop/system/BrowserLinks.h"
#include "desktop/system/Memory.h"
#include "desktop/system/SystemLanguage.h"
#include "desktop/window/MainLoop.h"
#include "game/Game.h"
#include "runtime/art/ArtLibrary.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

constexpr const char* title = "Glimp Zorvo Space";

struct Options {
    bool trace = false;
    // Stays empty unless --settings is given.
    std::optional<std::string> settingsFile;
};

void play(const Options& options) {
    // Comes before the mixer and the engine, because the allocator has to be set up before a
    // thread starts.
    desktop::keepMemoryLean();
    // First, so that a second copy of the game on the same folder stops before it shows a window.
    desktop::FileStorage storage(desktop::playerDataFolder(), std::cerr);
    const auto assets = desktop::assetsFolder();
    const auto settings = game::Settings::load(assets, options.settingsFile);
    rt::ArtLibrary library(assets);

    desktop::Window window(title);
    window.setIcon(*library.picture("icon"));
    desktop::ConsoleTraceLog traceLog(options.trace);
    desktop::Mixer mixer(assets / "sounds", traceLog);
    desktop::BrowserLinks links;

    const rt::Host host{mixer, storage, links, traceLog, settings.environment(desktop::systemLanguage())};
    rt::Engine engine(host, library, std::random_device()());
    const game::Game game(settings);
    desktop::runMainLoop(engine, window);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(fmt::format("{}: turn gravity over and bring Zorvo to the exit.", title), "glimp-zorvo-space");
    app.set_version_flag("--version", fmt::format("{} {}", title, ZORVO_VERSION));
    app.add_flag("--trace", options.trace, "Write the developer's trace log to standard error");
    app.add_option("--settings", options.settingsFile, "Lay these settings over the game's own")->type_name("FILE");
    app.footer("Progress is kept in " + desktop::playerDataFolder().string());
    // The macro returns from main() after --help, --version or a bad argument, so none of these
    // opens a window or locks the player's folder.
    CLI11_PARSE(app, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        play(options);
    } catch (const std::exception& failure) {
        std::cerr << app.get_name() << ": " << failure.what() << '\n';
        status = EXIT_FAILURE;
    }
    // By now play() has destroyed its window and mixer, which must not outlive SDL.
    SDL_Quit();
    return status;
}
