/*
 * Drives the in-game console through key presses and reads the answers from its text fields. The
 * fixture opens the console, and run() types a line, enters it and returns the whole output so
 * far, which is why checks look at the end of that text or for a part of it. Messages and commands
 * can also be added directly through the console object.
 */
#include "game/QX_utillites/QX_GameConsole.h"
#include "game/general/GameMechanics.h"
#include "game/utils/Strings.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ConsoleTest : public tests::GameTest {
protected:
    ConsoleTest() { pressKey('Z', {.ctrl = true, .shift = true}); }

    std::string run(std::string_view line) {
        type(line);
        pressKey(rt::keys::enter);
        return textOf("consoleOutput");
    }

    QX_GameConsole& console = *Main::console;
};

TEST_F(ConsoleTest, AnswersEachKindOfLine) {
    EXPECT_THAT(run(""), EndsWith("раскладкой.\n: > "));
    EXPECT_THAT(run("nonsense 1"), EndsWith(": > nonsense 1\n: Нет команды."));
    EXPECT_THAT(run("clearAllSave"), EndsWith(": ошибка в параметрах."));
    EXPECT_THAT(run("-help me"), HasSubstr(":   -clear - очистить консоль;"));
    EXPECT_THAT(run("-list"), HasSubstr(":   clearAllSave  Удаляет"));
    EXPECT_EQ(split(run("-clear"), '\n').size(), 1U);
    EXPECT_EQ(textOf("consoleNumbering"), "1");
}

TEST_F(ConsoleTest, ACommandGetsItsArgumentsAndKeepsItsFirstHint) {
    std::vector<std::string> received;
    // A second registration under the same name replaces the function but not the hint, so this
    // function fails the test if it is ever called.
    console.registerCommand([](const auto&) { FAIL(); }, "warp", "first");
    console.registerCommand([&](const auto& arguments) { received = arguments; }, "warp", "second");
    // The arguments are the one word after the name, cut at commas: 1,,b gives three with an empty
    // one in the middle, and the next word is dropped.
    run("warp 1,,b ignored");
    EXPECT_THAT(received, ElementsAre("1", "", "b"));
    EXPECT_THAT(run("-list"), HasSubstr("warp first"));
}

TEST_F(ConsoleTest, BackspaceTakesWholeCharactersButNeverThePrompt) {
    for (const char32_t character : {U'я', U'語', U'я'}) input.keyDown({'Z', character});
    // These characters take two or three bytes in UTF-8, so removing a single byte would leave a
    // broken one behind.
    pressKey(rt::keys::backspace);
    EXPECT_EQ(textOf("consoleInput"), "> я語");
    // Two characters are left, so the last two of these presses meet the bare prompt.
    for (int press = 0; press < 4; ++press) pressKey(rt::keys::backspace);
    EXPECT_EQ(textOf("consoleInput"), "> ");
}

TEST_F(ConsoleTest, ANewLineScrollsBackAndOldLinesGoWithTheirNumbers) {
    const double bottom = find("consoleOutput")->boundsOnStage().bottom();
    pressKey(rt::keys::pageDown);
    EXPECT_DOUBLE_EQ(find("consoleOutput")->boundsOnStage().bottom(), bottom - 40);

    pressKey(rt::keys::escape);
    // Counting starts at 5 so that the text of a message equals its line number; the last check
    // relies on this to show that text and numbers are dropped together.
    for (int number = 5; number <= 1200; ++number) console.msg(std::to_string(number));
    console.open();
    EXPECT_NEAR(find("consoleOutput")->boundsOnStage().bottom(), bottom, 0.001);
    const auto numbers = split(textOf("consoleNumbering"), '\n');
    EXPECT_LT(numbers.size(), 1000U);
    EXPECT_EQ(split(textOf("consoleOutput"), '\n').front(), ": " + numbers.front());
}

TEST_F(ConsoleTest, ClearAllSaveGivesAFreshGameAtTheNextStart) {
    GameMechanics::levelComplete({500, 1, 2});
    // The trailing space matters: without it the command answers with a parameter error, as
    // AnswersEachKindOfLine shows.
    run("clearAllSave ");
    // The running game keeps its stars; the effect shows after the restart.
    EXPECT_EQ(GameMechanics::getTotalStars(), 2);
    relaunch();
    EXPECT_EQ(GameMechanics::getTotalStars(), 0);
}

} // namespace
} // namespace game
