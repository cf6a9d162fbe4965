/*
 * Plays every level, and the launch, with random mouse and key input and expects no errors. A
 * round follows the stored solution up to a random frame, then RandomHands acts from the player's
 * frame callback until an added "end" line stops the replay. One seed per round drives the
 * takeover, the player and the hands, so a failing round can be repeated.
 */
#include "runtime/display/InputRouter.h"
#include "runtime/render/Renderer.h"
#include "support/Replays.h"
#include "tools/replay/KeyNames.h"

#include <gmock/gmock.h>

namespace tools {
namespace {

constexpr int framesOfARound = 400;
// Any 400 frames in a row hold two or three multiples of 199, so a round is drawn a few times
// without being slowed much.
constexpr int framesBetweenPictures = 199;

/// A toddler at the mouse and keyboard.
class RandomHands {
public:
    explicit RandomHands(std::uint64_t seed) : random_(seed) {}

    void act() {
        // With a pace of 1 the hands act in each frame, with a pace of 30 in about one of 30.
        if (random_.between(1, pace_) > 1) return;
        const int choice = random_.between(1, 100);
        // One number picks a combination: up to 35 is a move with a full click, 36 to 45 a move
        // and a press that stays held, 46 to 60 a move alone, 61 to 70 a release, and 71 to 96 a
        // key. At 99 and 100 nothing happens. Every fourth move goes to a random point instead of
        // a control.
        if (choice <= 60) input_.mouseMove(choice % 4 == 0 ? anywhere() : onSomeControl());
        if (choice <= 45 && !input_.isButtonDown()) input_.mouseDown();
        if (choice <= 35 || (choice > 60 && choice <= 70)) input_.mouseUp();
        if (choice > 70 && choice <= 96) input_.keyDown(someKey());
        if (choice == 97) input_.contextClick();
        if (choice == 98) input_.mouseLeave();
    }

private:
    template <class List>
    const auto& oneOf(const List& list) {
        return list[random_.between(0, static_cast<int>(std::size(list)) - 1)];
    }

    // The range begins below zero, so that points off the stage are tried too.
    rt::Point anywhere() { return {random_.between(-20, 660) * 1.0, random_.between(-20, 540) * 1.0}; }

    rt::Point onSomeControl() {
        // The random point keeps the list from being empty, which oneOf relies on when no control
        // is visible.
        std::vector<rt::Point> controls{anywhere()};
        collectControls(rt::engine().stage(), controls);
        return oneOf(controls);
    }

    static void collectControls(const rt::DisplayObject& object, std::vector<rt::Point>& controls) {
        // Returning here skips the children as well, since a hidden parent hides them.
        if (!object.visible) return;
        if (object.handCursor) controls.push_back(object.boundsOnStage().centre());
        if (const rt::Container* container = object.asContainer()) {
            for (const auto& child : container->children()) collectControls(*child, controls);
        }
    }

    rt::KeyEvent someKey() {
        // Space stands here four times among 14 entries and is therefore picked more often than
        // the others.
        static constexpr const char* names[] = {
            "space",     "space",  "space",        "space",           "1", "2", "r", "x", "enter", "escape",
            "backspace", "pageup", "ctrl+shift+z", "ctrl+alt+shift+w"};
        return parseKey(oneOf(names));
    }

    rt::InputRouter& input_ = rt::engine().input();
    // Has to be declared before pace_, whose initial value is drawn from it.
    rt::Random random_;
    /// About so many frames pass between two actions.
    int pace_ = random_.between(1, 30);
};

/// How many rounds each start gets; ZORVO_RANDOM_ROUNDS asks for a longer run.
int roundsWanted() {
    const char* rounds = std::getenv("ZORVO_RANDOM_ROUNDS");
    return rounds ? std::stoi(rounds) : 3;
}

/// The parameter is a level's number, or 0 for the launch.
class RandomPlay : public testing::TestWithParam<int> {};

// The hands take over at some frame of the level's solution, so that they also meet its later scenes.
TEST_P(RandomPlay, BreaksNothing) {
    const int level = GetParam();
    rt::Renderer renderer(0.25);
    for (int round = 1; round <= roundsWanted(); ++round) {
        // Round 2 of level 7 gets 2007, so rounds and levels do not share seeds.
        const std::uint64_t seed = 1000 * round + level;
        Replay replay = level > 0 ? tests::solution({level}) : Replay{};
        // The seed is squared to draw from another sequence than the hands do. The replay of the
        // launch has no lines, so back() may be called only for a level.
        const int takeOver = rt::Random(seed * seed).between(0, level > 0 ? replay.lines.back().frame + 300 : 1600);
        // The takeover can fall up to 300 frames after the last line, so an "end" before it has to
        // go too, or the replay would stop before the hands begin.
        std::erase_if(replay.lines,
                      [&](const ReplayLine& line) { return line.frame >= takeOver || line.action == Action::end; });
        replay.lines.push_back(parseAction(takeOver + framesOfARound, "end"));

        ReplayPlayer player(replay, {tests::sharedLibrary(), tests::defaultSettings(), seed});
        RandomHands hands(seed);
        const ReplayResult result = player.play([&](int frame, auto) {
            if (frame < takeOver) return;
            hands.act();
            if (frame % framesBetweenPictures == 0) renderer.draw(rt::engine().stage());
        });
        EXPECT_THAT(result.errors, testing::IsEmpty()) << "in round " << round;
    }
}

// Range leaves out its upper bound, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Everywhere, RandomPlay, testing::Range(0, levelCount + 1), testing::PrintToStringParamName());

} // namespace
} // namespace tools
