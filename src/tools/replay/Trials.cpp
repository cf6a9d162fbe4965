/*
 * Plays many variants of one replay, each in a fresh ReplayPlayer, and returns them with the input
 * and seed that reproduce them. playJittered varies the timing and the seed together, while
 * playAtRandom keeps the game's seed and varies the input that follows the opening.
 */
#include "tools/replay/Trials.h"

#include "game/levels/GameLevel.h"
#include "runtime/core/Error.h"

#include <array>

namespace tools {
namespace {

constexpr int framesInAMinute = 2400;
constexpr int shortestPause = 10;
/// From a frantic player to a patient one.
constexpr std::array longestPauses = {50, 120, 250, 500};

// Searches depth first and returns the first match in child order, or null. A matching child wins
// over anything inside it.
rt::DisplayObjectPtr findBelow(const rt::Container& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (child->name == name) return child;
        if (!child->asContainer()) continue;
        if (auto found = findBelow(*child->asContainer(), name)) return found;
    }
    return nullptr;
}

template <class Choices>
const auto& pick(const Choices& choices, rt::Random& random) {
    return choices[random.between(0, static_cast<int>(choices.size()) - 1)];
}

/// Plays on to the level's end or to `lastFrame`, and keeps only the lines that were reached.
Trial playUntil(Replay replay, int lastFrame, const ReplaySetup& setup) {
    // The player gets its own copy, so the replay is still here to be trimmed to the frame at
    // which the run stopped.
    const ReplayResult result = ReplayPlayer(replay, setup).play({}, lastFrame);
    std::erase_if(replay.lines, [&](const ReplayLine& line) { return line.frame > result.frame; });
    return {std::move(replay), setup.seed, result};
}

} // namespace

std::optional<std::string> gravityClick(const Replay& replay, const ReplaySetup& setup) {
    // This player never plays. Constructing it starts the level, which runningLevel then finds
    // through the game's global state, so it must stay alive while the button is measured.
    const ReplayPlayer player(replay, setup);
    const auto button = runningLevel() ? findBelow(*runningLevel(), "btnGravity") : nullptr;
    const auto touch = button && button->asContainer() ? button->asContainer()->findChild("touch") : nullptr;
    if (!touch) return std::nullopt;
    const rt::Point centre = touch->boundsOnStage().centre();
    return fmt::format("click {:.0f} {:.0f}", centre.x, centre.y);
}

std::vector<Trial> playJittered(const Replay& replay, ReplaySetup setup, int jitter, int count) {
    std::vector<Trial> trials;
    // The setup is a copy, so its seed can count up: seed 5 with a count of 3 gives 5, 6 and 7.
    // Each seeds both the jitter and the game.
    for (; count > 0; --count, ++setup.seed) {
        const Replay played = jittered(replay, jitter, setup.seed);
        trials.push_back({played, setup.seed, ReplayPlayer(played, setup).play()});
    }
    return trials;
}

std::vector<Trial> playAtRandom(const Replay& opening, const ReplaySetup& setup,
                                const std::vector<std::string>& moreActions, int count) {
    if (!opening.level) throw rt::Error("a search needs a replay that begins with 'level'");
    std::vector<std::string> allActions = moreActions;
    allActions.emplace_back("key space");
    const auto flip = gravityClick(opening, setup);
    if (flip) allActions.push_back(*flip);

    Replay start = opening;
    // An end line would stop each trial before its random actions, so it is taken out and survives
    // as lastFrame. Without one, an opening whose last line is at 300 runs to 2700.
    std::erase_if(start.lines, [](const ReplayLine& line) { return line.action == Action::end; });
    const int firstFrame = start.lines.empty() ? 0 : start.lines.back().frame;
    const bool hasEnd = start.lines.size() != opening.lines.size();
    const int lastFrame = hasEnd ? opening.lines.back().frame : firstFrame + framesInAMinute;

    // One generator serves all the trials, so the same seed, opening and actions give the same
    // series of inputs.
    rt::Random random(setup.seed);
    std::vector<Trial> trials;
    for (int index = 0; index < count; ++index) {
        Replay replay = start;
        const int longestPause = pick(longestPauses, random);
        // Adding the pause before the test puts the first random action at least 10 frames after
        // the opening's last line, and keeps all of them before lastFrame.
        for (int frame = firstFrame; (frame += random.between(shortestPause, longestPause)) < lastFrame;) {
            // Without a gravity button, flip is empty and even trials draw from all the actions
            // too.
            replay.lines.push_back(parseAction(frame, flip && index % 2 == 0 ? *flip : pick(allActions, random)));
        }
        trials.push_back(playUntil(std::move(replay), lastFrame, setup));
    }
    return trials;
}

} // namespace tools
