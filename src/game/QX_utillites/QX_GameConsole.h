#pragma once

#include "game/QX_utillites/QX_RepositoryConsole.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <fmt/core.h>

namespace game {

/// The developer's console: a panel over the top third of the stage that Ctrl+Shift+Z opens and closes. It shows
/// numbered lines and runs the commands that are typed into it. Commands may be registered before it is initialised.
class QX_GameConsole : public rt::Container {
public:
    enum MessageType { DEFAULT, ERROR, DATA, RESULT, REGS };

    /// True while the console is open. Change it through `open` and `close`.
    bool _enabled = false;

    /// Throws rt::Error when there is a console already: use `getInstance`.
    QX_GameConsole();

    static QX_GameConsole& getInstance();
    static void release();

    /// Attaches the console to the stage, closed. Only the first call does anything.
    void initialize(rt::Stage& stage);
    template <class Value>
    void msg(const Value& value, MessageType type = DEFAULT) {
        print({fmt::format("{}", value), styleOf(type)});
    }
    void registerCommand(ConsoleCommand function, const std::string& commandName,
                         const std::string& hint = "- нет описания");

    void open();
    void close();
    bool enabled() const { return _enabled; }

private:
    struct Line {
        std::string text;
        rt::TextFormat format;
        int number = 0;
    };

    static constexpr std::string_view prompt = "> ";
    static constexpr std::string_view helpHint =
        R"(Команда "-help" для просмотра списка доступных команд по умолчанию.)";

    static rt::TextFormat styleOf(MessageType type);

    void build();
    void echoInputLine();
    void print(Line line);
    void append(Line line);
    void keepLastLines(std::size_t count);
    void placeColumns();

    void onKeyDown(const rt::KeyEvent& key);
    void edit(const rt::KeyEvent& key);
    void moveColumns(double distance);
    void runInputLine();
    void runRegistered(const std::vector<std::string>& words);
    void clear();
    void showHelp();
    void listCommands();

    rt::Stage* stage_ = nullptr;
    bool needsPlacing_ = false;
    QX_RepositoryConsole commands_;
    std::vector<Line> lines_;
    int lineCount_ = 0;
    rt::TextFieldPtr input_;
    rt::TextFieldPtr output_;
    rt::TextFieldPtr numbering_;
};

} // namespace game
