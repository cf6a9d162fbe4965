/*
 * A command-line tool with two commands over the art library. `check` prints the library's faults
 * and fails if there are any. `show` plays a symbol or loads pictures, takes a snapshot of each
 * and hands them to a ContactSheet, which writes one PNG. A symbol is played twice, first to find
 * the area that it covers and then to take the snapshots. Errors end up in `main`, which prints
 * them and returns 1.
 */
#include "desktop/files/AssetsFolder.h"
#include "game/localisation/TextFieldFit.h"
#include "runtime/Engine.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphic.h"
#include "tools/headless/ContactSheet.h"
#include "tools/headless/HeadlessHost.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int mostFrames = 24;

// Empty `frames` means a spread chosen by `spreadFrames`, and an empty `view` the bounds of what
// is drawn. A `scale` or `columns` of 0 leaves the choice to `ContactSheet::save`.
struct ShowOptions {
    std::string subject;
    std::string output;
    std::vector<int> frames;
    std::vector<double> view;
    std::string language;
    double scale = 0;
    int columns = 0;
};

int check(rt::ArtLibrary& library) {
    const auto faults = library.check();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("{} symbols, {} faults\n", library.symbolNames().size(), faults.size());
    return faults.empty() ? 0 : 1;
}

/// Calls `visit` for the object and all that it holds, where they are clips.
void forEachClip(const rt::DisplayObjectPtr& object, const std::function<void(rt::Clip&)>& visit) {
    if (auto* clip = dynamic_cast<rt::Clip*>(object.get())) visit(*clip);
    if (const rt::Container* container = object->asContainer()) {
        // Walks a copy of the list, since `visit` may send a clip to another frame and so change
        // its children.
        for (const auto& child : std::vector(container->children())) forEachClip(child, visit);
    }
}

/// Frames spread over the clip's own timeline or, when it has none, over the longest inside it.
std::vector<int> spreadFrames(const rt::ClipPtr& clip) {
    int length = clip->totalFrames();
    if (length == 1) forEachClip(clip, [&](rt::Clip& inner) { length = std::max(length, inner.totalFrames()); });
    const int count = std::min(length, mostFrames);
    std::vector<int> frames{1};
    // The first and the last frame are always among them: a length of 100 gives 1, 5, 9 and so on
    // up to 100. With a count of 1 the loop does not run, so nothing is divided by zero.
    for (int index = 1; index < count; ++index) frames.push_back(1 + index * (length - 1) / (count - 1));
    return frames;
}

/// Plays the clip, running over its stops and gotos and those of its named children, and calls `shoot` on each of
/// `frames`.
void playThrough(const ShowOptions& options, const std::function<void(const rt::Clip&, int)>& shoot) {
    // Each call makes a new clip, so a second run starts from the beginning again.
    const rt::ClipPtr clip = rt::makeClip(options.subject);
    const std::vector<int> frames = options.frames.empty() ? spreadFrames(clip) : options.frames;
    // Frames that are not asked for are played too, because what a clip shows may depend on the
    // steps before: for 1,20,40 all 40 are played and three are shot. A frame listed twice is shot
    // once.
    for (int frame = 1; frame <= std::ranges::max(frames); ++frame) {
        if (frame > 1) rt::engine().step();
        // The jump comes after the step and so overrides where the clip's own stops and gotos have
        // left it.
        if (clip->totalFrames() > 1) {
            clip->gotoAndStop(frame);
        } else if (const auto anim = clip->findChild<rt::Clip>("anim")) {
            anim->gotoAndStop(frame);
        }
        // Done after the jump and again on every frame, as a new frame may bring in new localised
        // clips. Clips without a label for the language are left alone.
        forEachClip(clip, [&](rt::Clip& inner) {
            if (inner.frameOfLabel(options.language)) inner.gotoAndStop(options.language);
        });
        if (std::ranges::count(frames, frame) > 0) shoot(*clip, frame);
    }
}

void show(rt::ArtLibrary& library, const ShowOptions& options) {
    std::optional<rt::Rect> view;
    if (!options.view.empty()) view = rt::Rect{options.view[0], options.view[1], options.view[2], options.view[3]};

    tools::ContactSheet sheet;
    if (library.hasSymbol(options.subject)) {
        rt::Rect reach;
        // All frames share the united bounds, so the figure keeps its place from cell to cell
        // instead of being cropped anew in each.
        playThrough(options, [&](const rt::Clip& clip, int) { reach = reach.united(clip.localBounds()); });
        playThrough(options, [&](const rt::Clip& clip, int frame) {
            sheet.add(std::make_shared<rt::Bitmap>(clip, view.value_or(reach)),
                      fmt::format("{} {}", frame, clip.currentLabel()));
        });
    } else {
        const bool isPicture = options.subject.find('#') != std::string::npos;
        for (const std::string& name :
             isPicture ? std::vector{options.subject} : library.pictureNames(options.subject)) {
            const rt::Graphic graphic(library.picture(name));
            sheet.add(std::make_shared<rt::Bitmap>(graphic, view.value_or(graphic.localBounds())),
                      name.substr(name.find('#') + 1));
        }
    }
    sheet.save(options.output, options.scale, options.columns);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Checks and shows the art of Glimp Zorvo Space.");
    app.require_subcommand(1);
    const CLI::App* checkCommand = app.add_subcommand("check", "Load the whole library and report every fault");
    CLI::App* showCommand =
        app.add_subcommand("show", "Draw a symbol's frames, a picture, or all the pictures of a sheet");
    ShowOptions options;
    showCommand->add_option("subject", options.subject, "A symbol, sheet#picture or a sheet")->required();
    showCommand->add_option("output", options.output, "The PNG file to write")->required();
    showCommand->add_option("--frames", options.frames, "The frames to show, such as 1,20,40")->delimiter(',');
    showCommand->add_option("--view", options.view, "The rectangle to show: x,y,width,height")
        ->delimiter(',')
        ->expected(4);
    // The range is checked only when the option is given, so the default of 0 remains possible.
    showCommand->add_option("--scale", options.scale, "Pixels to a stage pixel")->check(CLI::Range(0.05, 16.0));
    showCommand->add_option("--columns", options.columns, "Pictures in a row");
    showCommand->add_option("--language", options.language, "The language of localised clips, such as de");
    // Returns from `main` on a wrong command line, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        rt::ArtLibrary library(desktop::assetsFolder());
        game::TextFieldFit::bindTo(library);
        tools::HeadlessHost headless;
        const rt::Engine engine(headless.host(), library, 1);
        if (*checkCommand) return check(library);
        show(library, options);
        // The sheet has been written by now; a failure while playing still makes the exit code 1.
        if (engine.failureCount() > 0) throw std::runtime_error(engine.lastFailure());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
