/*
 * Checks replays from text to picture. The first tests parse short scripts and look at the errors
 * or at the jittered frames. The next feeds parsed lines to a bare engine and records which events
 * reach the stage. The last plays a script in the whole game and compares screenshots, to show
 * that a run can be repeated exactly.
 */
#include "desktop/files/SafeFile.h"
#include "runtime/core/Error.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "tools/replay/Commands.h"
#include "tools/replay/InputFeeder.h"

#include <gmock/gmock.h>

#include <set>

namespace tools {
namespace {

Replay parsed(const std::string& text) {
    std::istringstream stream(text);
    return parseReplay(stream, "test.replay");
}

TEST(ReplayFile, NamesTheLineThatCannotBeRead) {
    const char* const secondLineIsBad[] = {
        "\nlevel 26",      "\nlevel 5 again",   "1 release\nlevel 5",
        "\n-1 release",    "\n99999999999 end", "\n5",
        "\n5 jump",        "\n5 click 1",       "\n5 click 1 nan",
        "\n5 click 1 2 3", "\n5 move 1 2 -3",   "\n5 key ctrl+",
        "\n5 key spice",   "9 release\n8 end",  "5 end\n6 release",
    };
    for (const char* text : secondLineIsBad) {
        EXPECT_THAT([&] { parsed(text); }, testing::ThrowsMessage<rt::Error>(testing::StartsWith("test.replay:2: ")))
            << text;
    }
    EXPECT_THROW(loadReplay("/no/such.replay"), rt::Error);
    // This path exists but is a folder, so finding something there must not be enough.
    EXPECT_THROW(loadReplay("/"), rt::Error);
}

TEST(ReplayFile, QuotesOnlyTheStartOfAnOverlongWord) {
    const auto complaint = [](const std::string& text) -> std::string {
        try {
            parsed(text);
        } catch (const rt::Error& error) {
            return error.what();
        }
        // Returned when the text was accepted, so that the matchers below fail with a readable
        // value.
        return "none";
    };
    const std::string word(10'000, 'x');
    // Puts the long word in each place where a word is read, as the message must stay short in all
    // of them.
    for (const std::string& line : {"level " + word, word + " end", "5 click " + word + " 2", "5 move 1 2 " + word,
                                    "5 " + word, "5 key shift+" + word}) {
        EXPECT_THAT(complaint(line),
                    testing::AllOf(testing::HasSubstr("xxx...' (cut from "), testing::SizeIs(testing::Lt(200))))
            << line.substr(0, 20);
    }
    // Each é takes two bytes in UTF-8. The single-byte "a" shifts them, so a cut after an even
    // number of bytes would split a letter; the quote must end with a whole one.
    std::string accented = "5 key a";
    for (int letter = 0; letter < 100; ++letter) accented += "é";
    EXPECT_THAT(complaint(accented), testing::HasSubstr("'aééééééééééééééééééé...'"));
}

TEST(ReplayFile, JitterKeepsTheOrderAndUsesItsWholeRange) {
    // The early lines lie so close together that a shift of up to 3 could swap them or push one
    // below frame 0. The last has room on both sides, so it must reach all seven frames from 97 to
    // 103.
    const Replay replay = parsed("0 key 1\n1 key 2\n1 key r\n100 key space");
    std::set<int> lastFrames;
    for (int seed = 0; seed < 100; ++seed) {
        const auto lines = jittered(replay, 3, seed).lines;
        EXPECT_GE(lines.front().frame, 0);
        EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &ReplayLine::frame));
        lastFrames.insert(lines.back().frame);
    }
    EXPECT_THAT(lastFrames, testing::ElementsAre(97, 98, 99, 100, 101, 102, 103));
}

using ReplayInput = tests::EngineTest;

TEST_F(ReplayInput, ReachesTheStageFrameByFrame) {
    // The first glide goes from 10 to 30 in two frames, so it is at 20 in frame 2. The second
    // covers 100 pixels in ten frames and is at 40 in frame 6; the release in frame 7 makes it
    // jump to its end at 130 before the button goes up.
    const Replay replay = parsed("0 press 10 50  # grab\r\n"
                                 "1 move 30 50 2\n"
                                 "5 move 130 50 10\n"
                                 "7 release      # cuts the glide short\n"
                                 "8 key ctrl+shift+z\n");
    int frame = 0;
    std::vector<std::string> heard;
    for (const auto& [kind, name] :
         {std::pair(rt::Mouse::move, "move"), {rt::Mouse::down, "down"}, {rt::Mouse::up, "up"}}) {
        // `name` is copied, because the loop's binding ends with each round; `frame` and `heard`
        // outlive the listeners' use and are shared.
        stage.on(kind).connect(stage.scope(), [&, name = name](rt::MouseEvent& event) {
            heard.push_back(fmt::format("{} {} {:.0f}", frame, name, event.stagePosition.x));
        });
    }
    stage.keyDown.connect(stage.scope(), [&](const rt::KeyEvent& key) {
        heard.push_back(fmt::format("{} key {} {}", frame, static_cast<char>(key.charCode), key.modifiers.ctrl));
    });

    // Runs past frame 15, where the second glide would have ended, so any leftover movement would
    // show up in `heard`.
    for (InputFeeder hands(replay.lines, input); frame < 20; ++frame) hands.feed(frame);
    EXPECT_THAT(heard, testing::ElementsAre("0 move 10", "0 down 10", "2 move 20", "3 move 30", "6 move 40",
                                            "7 move 130", "7 up 130", "8 key Z true"));
}

TEST(ReplayRun, GivesTheSamePictureTwice) {
    const tests::TemporaryFolder folder;
    const auto picture = [&](int frame) {
        const std::string file = folder.path / "shot.png";
        const Replay replay = parsed(fmt::format("20 move 300 200 30\n60 click 320 300\n{} end", frame));
        EXPECT_EQ(watch(replay, {tests::sharedLibrary(), tests::defaultSettings()}, {.shots = {{frame, file}}}).frame,
                  frame);
        // Read at once, since the next run writes to the same file.
        return desktop::readFile(file).value();
    };
    const std::string first = picture(400);
    // Shows that the picture depends on the frame, without which the equality below would prove
    // little. `EXPECT_TRUE` keeps the image bytes out of a failure message.
    EXPECT_TRUE(picture(70) != first);
    EXPECT_TRUE(picture(400) == first);
}

} // namespace
} // namespace tools
