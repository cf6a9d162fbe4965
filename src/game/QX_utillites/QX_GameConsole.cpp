// The console's panel and its output. The keys and the commands are in QX_GameConsoleInput.cpp.

#include "game/QX_utillites/QX_GameConsole.h"

#include "game/Game.h"
#include "runtime/core/Error.h"
#include "runtime/display/Shape.h"

namespace game {
namespace {

constexpr double panelWidth = rt::Stage::area.width;
// A third of the stage's height, cut to a whole number: a height of 500 would give 166.
constexpr double panelHeight = static_cast<int>(rt::Stage::area.height / 3);
constexpr std::uint32_t panelColor = 0x442D25;
constexpr double stripWidth = 40;
constexpr double textLeft = 46;
// Starting at 46 and 52 narrower than the panel, the text ends 6 short of the right edge.
constexpr double textWidth = panelWidth - 52;
constexpr double inputTop = panelHeight - 20;
constexpr double inputHeight = 19;
constexpr double columnsBottom = panelHeight - 22;
// The part of the panel through which the numbers and the output are seen, from 4 below the top to
// 18 above the bottom. Text that is scrolled beyond it is cropped.
constexpr rt::Rect columnsWindow{0, 4, panelWidth, panelHeight - 18 - 4};

// Storing the 1000th line drops the oldest 500, so the costly rebuilding of the text comes once in
// 500 lines and not with each new one.
constexpr std::size_t mostLines = 1000;
constexpr std::size_t linesKept = 500;

std::shared_ptr<QX_GameConsole> instance;

rt::TextFormat style(std::uint32_t color, bool bold = false, rt::TextAlign align = rt::TextAlign::left) {
    return {.font = "_sans", .size = 10, .color = rt::Color::rgb(color), .bold = bold, .align = align};
}

} // namespace

QX_GameConsole::QX_GameConsole()
    : input_(std::make_shared<rt::TextField>(textWidth, inputHeight, style(0xFCC000, true))),
      output_(std::make_shared<rt::TextField>(textWidth, panelHeight, styleOf(DEFAULT))),
      numbering_(
          std::make_shared<rt::TextField>(stripWidth, panelHeight, style(0x909090, false, rt::TextAlign::right))) {
    // While `getInstance` makes the first console, `instance` is still null and the check passes.
    if (instance) throw rt::Error("Use GameConsole.getInstance();");
}

QX_GameConsole& QX_GameConsole::getInstance() {
    if (!instance) instance = std::make_shared<QX_GameConsole>();
    return *instance;
}

void QX_GameConsole::release() {
    // `instance` is emptied first, and the temporary keeps the console alive until it has left its
    // parent.
    if (instance) std::exchange(instance, nullptr)->removeFromParent();
}

void QX_GameConsole::initialize(rt::Stage& stage) {
    // A set `stage_` marks the console as initialised; a repeated call would connect the keys and
    // build the panel twice.
    if (stage_) return;
    stage_ = &stage;
    stage.keyDown.connect(scope(), this, &QX_GameConsole::onKeyDown);
    build();
    close();

    // These lines are printed while the console is closed, so placing them waits for `open`.
    msg(settings().consoleGreeting, RESULT);
    msg(fmt::format("Console from {} game", Main::GAME_NAME_CONSOLE), RESULT);
    msg(helpHint);
    msg("p.s. Возможен глюк с раскладкой.");
}

void QX_GameConsole::build() {
    const auto background = std::make_shared<rt::Shape>();
    background->drawRect({0, 0, panelWidth, panelHeight}, {.fill = rt::Color::rgb(panelColor, 0.9)});
    // Drawn over the slightly transparent panel, so the strip behind the line numbers is opaque.
    background->drawRect({0, 0, stripWidth, panelHeight}, {.fill = rt::Color::rgb(panelColor)});
    addChild(background);

    input_->name = "consoleInput";
    input_->setPosition({textLeft, inputTop});
    input_->setText(std::string(prompt));
    addChild(input_);

    const auto columns = std::make_shared<rt::Container>();
    // The crop belongs to the container and not to the columns, so the window stays in place while
    // they scroll under it.
    columns->crop = rt::Crop{columnsWindow};
    output_->name = "consoleOutput";
    output_->setX(textLeft);
    columns->addChild(output_);
    numbering_->name = "consoleNumbering";
    columns->addChild(numbering_);
    addChild(columns);
}

void QX_GameConsole::open() {
    stage_->addChild(shared_from_this());
    // Has to be set before `placeColumns`, which only postpones its work while the console is
    // closed.
    _enabled = true;
    if (needsPlacing_) placeColumns();
    rt::trace("-------> Console On");
}

void QX_GameConsole::close() {
    removeFromParent();
    stage_->focus.reset();
    _enabled = false;
    rt::trace("-------> Console Off");
}

rt::TextFormat QX_GameConsole::styleOf(MessageType type) {
    switch (type) {
    case ERROR: return style(0xFF4D00, true);
    case DATA: return style(0x3CAA3C);
    case RESULT: return style(0xF4C430, true);
    case REGS: return style(0xE28B00, true);
    default: return style(0xCCCCCC);
    }
}

void QX_GameConsole::echoInputLine() {
    // Printed directly and not through `msg`, because this colour belongs to none of the message
    // types. The text still carries the prompt.
    print({input_->text(), style(0x80C4FC)});
}

void QX_GameConsole::print(Line line) {
    // The count is not touched when old lines are dropped: after the 1000th line, those numbered
    // 501 to 1000 remain and the next is 1001.
    line.number = ++lineCount_;
    append(std::move(line));
    if (lines_.size() >= mostLines) keepLastLines(linesKept);
    placeColumns();
}

// The line break goes in front of each line but the first, so no empty line trails at the end.
// Lines "a" and "b" make the output ": a", then ": b" below it, beside the numbers 1 and 2. The
// line is stored last, since the test for the first line looks at `lines_`.
void QX_GameConsole::append(Line line) {
    const char* lineBreak = lines_.empty() ? "" : "\n";
    numbering_->appendText(fmt::format("{}{}", lineBreak, line.number), numbering_->format());
    output_->appendText(fmt::format("{}: {}", lineBreak, line.text), line.format);
    lines_.push_back(std::move(line));
}

// `count` must not exceed the number of stored lines, or the unsigned subtraction below wraps
// round. The lines are moved out first, so that `append` starts again from an empty list; they
// keep their numbers.
void QX_GameConsole::keepLastLines(std::size_t count) {
    const std::vector<Line> lines = std::exchange(lines_, {});
    output_->setText("");
    numbering_->setText("");
    for (std::size_t index = lines.size() - count; index < lines.size(); ++index) append(lines[index]);
}

void QX_GameConsole::placeColumns() {
    // Measuring the text loads a font, which a game whose console is never opened does not need.
    needsPlacing_ = !_enabled;
    if (needsPlacing_) return;
    for (const auto& column : {output_, numbering_}) {
        column->setSize(column->localBounds().width, column->textHeight() + 2 * rt::TextField::gutter);
        // Lines the end of the text up with the bottom of the window. With `columnsBottom` at 150,
        // a text 400 high is put at -250, and its older lines lie above the crop. As each print
        // comes through here, a new line also undoes any scrolling.
        column->setY(columnsBottom - column->textHeight());
    }
}

} // namespace game
