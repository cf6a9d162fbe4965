// The console's keys and commands.

#include "game/QX_utillites/QX_GameConsole.h"
#include "game/utils/Strings.h"

namespace game {
namespace {

// How far one press of Page Up or Page Down moves the text, in stage units.
constexpr double scrollStep = 40;
constexpr std::size_t ruleLength = 55;

std::string toUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift yields the leading byte's marker, and the cast drops the bits above the lowest
    // eight. For U+0416 one byte follows: 0xFF80 >> 1 is 0x7FC0, joined with 0x10 it is 0x7FD0,
    // and 0xD0 is kept. The loop then adds 0x80 | 0x16, which is 0x96.
    std::string bytes{static_cast<char>((0xFF80U >> following) | (character >> (6 * following)))};
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        bytes += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
    }
    return bytes;
}

// Steps back over continuation bytes, those of the form 10xxxxxx, to the byte that begins the
// character, so a Cyrillic letter goes as a whole and not by half. The text must not be empty;
// `edit` sees to that by stopping at the prompt.
std::string withoutLastCharacter(const std::string& utf8) {
    std::size_t last = utf8.size() - 1;
    while ((static_cast<unsigned char>(utf8[last]) & 0xC0) == 0x80) --last;
    return utf8.substr(0, last);
}

/// Whether the key is that one with no modifier held.
bool isPlain(const rt::KeyEvent& key, int character) {
    const auto [ctrl, alt, shift] = key.modifiers;
    return key.charCode == static_cast<char32_t>(character) && !ctrl && !alt && !shift;
}

} // namespace

void QX_GameConsole::registerCommand(ConsoleCommand function, const std::string& commandName, const std::string& hint) {
    commands_.add(commandName, std::move(function), hint);
}

void QX_GameConsole::onKeyDown(const rt::KeyEvent& key) {
    const bool isToggle = key.charCode == 'Z' && key.modifiers.ctrl && key.modifiers.shift && !key.modifiers.alt;
    // With the console open, the same keys fall through to the next branch and close it.
    if (isToggle && !_enabled) {
        open();
    } else if (isToggle || isPlain(key, rt::keys::escape)) {
        close();
    } else if (_enabled) {
        edit(key);
    }
}

// Enter and Backspace have character codes too, so they are tested before the branch that types a
// character. The page keys are recognised by key code, once it is known that there is no
// character.
void QX_GameConsole::edit(const rt::KeyEvent& key) {
    if (isPlain(key, rt::keys::enter)) {
        runInputLine();
    } else if (isPlain(key, rt::keys::backspace)) {
        // The prompt cannot be deleted, and `runInputLine` relies on it when it cuts that many
        // bytes off the front.
        if (input_->text() != prompt) input_->setText(withoutLastCharacter(input_->text()));
    } else if (key.charCode != 0) {
        input_->setText(input_->text() + toUtf8(key.charCode));
    } else if (key.keyCode == rt::keys::pageUp) {
        // Scrolling back stops once the top of the text has come below 0: from -10 one press leads
        // to 30, and the next does nothing.
        if (output_->y() <= 0) moveColumns(scrollStep);
    } else if (key.keyCode == rt::keys::pageDown) {
        moveColumns(-scrollStep);
    }
}

void QX_GameConsole::moveColumns(double distance) {
    for (const auto& column : {output_, numbering_}) column->setY(column->y() + distance);
}

void QX_GameConsole::runInputLine() {
    const std::vector<std::string> words = split(input_->text().substr(prompt.size()), ' ');
    const std::string& command = words.front();
    // The echo of `-clear` would be wiped at once, so it is left out. An empty command is echoed
    // and then runs nothing.
    if (command != "-clear") echoInputLine();
    // The prompt is restored before the command runs; `command` refers to `words`, so it outlives
    // the old text.
    input_->setText(std::string(prompt));

    if (command == "-clear") {
        clear();
    } else if (command == "-help") {
        showHelp();
    } else if (command == "-list") {
        listCommands();
    } else if (!command.empty()) {
        runRegistered(words);
    }
}

// Arguments are the second word, split at commas: `name a,b` passes a and b. An empty second word
// means no arguments, a missing one is an error, and further words are ignored.
void QX_GameConsole::runRegistered(const std::vector<std::string>& words) {
    const ConsoleCommand function = commands_.find(words.front());
    if (!function) {
        msg("Нет команды.", ERROR);
    } else if (words.size() < 2) {
        msg("ошибка в параметрах.", ERROR);
    } else {
        function(words[1].empty() ? std::vector<std::string>{} : split(words[1], ','));
    }
}

void QX_GameConsole::clear() {
    keepLastLines(0);
    lineCount_ = 0;
    msg(helpHint);
}

void QX_GameConsole::showHelp() {
    // Kept in a variable because the list below holds plain pointers into it for the whole loop.
    const std::string rule(ruleLength, '-');
    for (const char* line :
         {"  Команды по умолчанию", rule.c_str(), "  -help - показать окно помощи;", "  -clear - очистить консоль;",
          "  -list - показать список существующих комнд;", rule.c_str(), ""}) {
        msg(line, DATA);
    }
}

void QX_GameConsole::listCommands() {
    msg("  Существующие команды", DATA);
    // Shows what was added through `registerCommand`. The built-in commands are matched in
    // `runInputLine` before the repository is asked, so one registered under such a name would be
    // listed but not run.
    for (const auto& [commandName, entry] : commands_.entries()) {
        msg(fmt::format("  {} {}", commandName, entry.hint), REGS);
    }
    msg("", DATA);
}

} // namespace game
