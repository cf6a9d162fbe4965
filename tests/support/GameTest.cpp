/*
 * Drives the real game through its stage and input, as a player would. A test launches the game,
 * enters a level or a layout of its own, finds objects by a path of names, and points, clicks or
 * types at them. Clicking relies on `hover`, which leaves the pointer on a spot that the object
 * really receives. Results are read from the stage, the played sounds and the trace log.
 */
#include "support/GameTest.h"

#include "desktop/files/AssetsFolder.h"
#include "game/levels/LevelScripts.h"
#include "game/levels/LevelsParameters.h"
#include "game/utils/Strings.h"
#include "runtime/core/Error.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace tests {
namespace {

// Searches depth first, from the last child to the first, since later children are drawn on top.
// An invisible child hides all that lies below it. A match uses up one name, and the rest are
// sought beneath it; if they are missing there, the search goes on with the next sibling. `names`
// must not be empty, and the root itself is never matched.
rt::DisplayObjectPtr findBelow(const rt::DisplayObject& root, std::span<const std::string> names) {
    if (!root.asContainer()) return nullptr;
    const auto& children = root.asContainer()->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->visible) continue;
        const bool matches = (*child)->name == names.front();
        if (matches && names.size() == 1) return *child;
        if (auto found = findBelow(**child, matches ? names.subspan(1) : names)) return found;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> require(const rt::DisplayObjectPtr& found, std::string_view path) {
    // The cast gives null both for a missing object and for one of another type, so both end in
    // the same error.
    auto object = std::dynamic_pointer_cast<T>(found);
    if (!object) throw rt::Error(fmt::format("{} is not on the stage", path));
    return object;
}

// An object counts as within itself; a null `inner` is within nothing.
bool isWithin(const rt::DisplayObject* inner, const rt::DisplayObject& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

} // namespace

// Loaded once. Each `GameTest` copies it into its own `settings`, so a test can change those
// without touching the next.
const game::Settings& defaultSettings() {
    static const game::Settings settings = game::Settings::load(desktop::assetsFolder());
    return settings;
}

GameTest::GameTest(rt::Environment environment) : EngineTest(std::move(environment)) {
    relaunch();
}

void GameTest::launch() {
    // `emplace` destroys the previous game before it builds the new one, so the two never overlap.
    game.emplace(settings);
}

void GameTest::relaunch() {
    launch();
    game->skipIntros();
}

game::GameLevel& GameTest::startLevel(int number, bool restarted) {
    game->skipToLevel(number, restarted);
    return *shell().level;
}

game::GameLevel& GameTest::startLayout(const std::string& xml, int number, const ScriptInit& init) {
    game->skipIntros();
    // Only the class name is kept; the clip made here is let go at once.
    const std::string layout = clipFrom(xml)->className();
    game::LevelsParameters::levelsArr.at(static_cast<std::size_t>(number)) = layout;
    // Layout and script must both be in place before the level starts. The lambda holds a copy of
    // `init`, as it may run after the caller's argument is gone.
    game::LevelScripts::add("Special" + layout, [init](game::GameLevel& level) {
        auto script = std::make_unique<game::BasicSpecialLevel>(level);
        if (init) init(*script);
        return script;
    });
    return startLevel(number);
}

rt::DisplayObjectPtr GameTest::find(std::string_view path) const {
    return findBelow(stage, game::split(path, '/'));
}

rt::ClipPtr GameTest::findClip(std::string_view path) const {
    return require<rt::Clip>(find(path), path);
}

std::string GameTest::textOf(std::string_view path) const {
    return require<rt::TextField>(find(path), path)->text();
}

void GameTest::hover(std::string_view path) {
    const rt::DisplayObjectPtr object = find(path);
    ASSERT_TRUE(object) << path << " is not on the stage";
    hover(*object);
}

void GameTest::hover(const rt::DisplayObject& object) {
    // Parts outside the stage are cut off, since the pointer could not reach them.
    const rt::Rect bounds = object.boundsOnStage().intersected(rt::Stage::area);
    // Tries up to 81 spots, row by row from the middle. With bounds from x 40 and a width of 100,
    // the first row goes 90, 80, 100, 70 and so on. The outermost edges are left out.
    constexpr std::array fromTheMiddleOut{0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};
    for (const double down : fromTheMiddleOut) {
        for (const double across : fromTheMiddleOut) {
            input.mouseMove({bounds.x + across * bounds.width, bounds.y + down * bounds.height});
            // A wrapper may take the pointer in place of the object that it holds.
            const rt::DisplayObjectPtr target = input.hovered();
            const bool isWrapper = target.get() == object.parent() && object.hitTestShape(input.pointer());
            if (isWithin(target.get(), object) || isWrapper) return;
        }
    }
    ADD_FAILURE() << "the pointer cannot reach " << object.name;
}

void GameTest::click(std::string_view path) {
    hover(path);
    // `hover` may have settled away from the middle, so the click goes to where the pointer now
    // is.
    click(input.pointer());
}

void GameTest::click(const rt::DisplayObject& object) {
    hover(object);
    click(input.pointer());
}

void GameTest::pressKey(int keyCode, rt::Modifiers modifiers) {
    const bool isPageKey = keyCode == rt::keys::pageUp || keyCode == rt::keys::pageDown;
    // Page keys carry no character. For others, shift decides the case: key Z gives 'z' without it
    // and 'Z' with it, while digits stay as they are.
    const int character = isPageKey ? 0 : modifiers.shift ? keyCode : std::tolower(keyCode);
    input.keyDown({keyCode, static_cast<char32_t>(character), modifiers});
}

void GameTest::type(std::string_view text) {
    for (const char character : text) {
        // The key code is that of the capital: 'a' is sent as key A without shift, 'A' as the same
        // key with shift.
        input.keyDown(
            {std::toupper(character), static_cast<char32_t>(character), {.shift = std::isupper(character) != 0}});
    }
}

bool GameTest::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is checked before the first step, so it may hold after no frames at all. It is
    // asked once more at the end, so it should not change anything itself.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) step();
    return condition();
}

int GameTest::timesPlayed(std::string_view sound) const {
    const auto isThatSound = [sound](const auto& played) { return played->name == sound; };
    return static_cast<int>(std::ranges::count_if(host.audio.played, isThatSound));
}

std::vector<std::string> GameTest::takeTraced(std::string_view start) {
    std::vector<std::string> rests;
    // Takes the lines out and leaves the log empty, so lines with another beginning are discarded
    // too. With the start "score ", a line "score 12" gives "12".
    for (const std::string& line : std::exchange(host.traceLog.lines, {})) {
        if (line.starts_with(start)) rests.push_back(line.substr(start.size()));
    }
    return rests;
}

} // namespace tests
