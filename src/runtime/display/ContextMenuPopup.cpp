/*
 * Builds a menu as a column of equal rows that light up under the pointer. Captions are made and
 * measured before any row, because the widest one sets the width of all. The rows' handlers belong
 * to the popup's scope and end with it.
 */
#include "runtime/display/ContextMenuPopup.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace rt {
namespace {

constexpr double rowHeight = 28;
constexpr Point textInset{10, 5};
constexpr Color paper = Color::rgb(0xFFFAF0);
constexpr Color litPaper = Color::rgb(0xFFD98C);
constexpr Color darkInk = Color::rgb(0x1B1440);

} // namespace

ContextMenuPopup::ContextMenuPopup(const std::vector<ContextMenuItem>& items, Point corner) {
    std::vector<TextFieldPtr> captions;
    double rowWidth = 0;
    for (const ContextMenuItem& item : items) {
        auto& caption =
            captions.emplace_back(std::make_shared<TextField>(0, 0, TextFormat{.color = darkInk, .bold = true}));
        caption->setText(item.caption);
        caption->setPosition(textInset);
        rowWidth = std::max(rowWidth, caption->textWidth() + 2 * (textInset.x + TextField::gutter));
    }

    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto background = std::make_shared<Shape>();
        // The plain pointer holds because the row keeps the shape as its child.
        const auto paint = [shape = background.get(), rowWidth](Color fill) {
            shape->clear();
            shape->drawRect({0, 0, rowWidth, rowHeight}, {.fill = fill, .line = darkInk, .lineWidth = 2});
        };
        paint(paper);

        const auto row = std::make_shared<Container>();
        row->addChild(background);
        row->addChild(captions[index]);
        // Rows stack without gaps: the third, index 2, starts at y 56.
        row->setY(static_cast<double>(index) * rowHeight);
        row->handCursor = true;
        row->on(Mouse::enter).connect(scope(), [paint] { paint(litPaper); });
        row->on(Mouse::leave).connect(scope(), [paint] { paint(paper); });
        // `onSelect` is copied, as `items` need not outlive the constructor. The menu closes
        // before the choice runs.
        row->on(Mouse::click).connect(scope(), [this, onSelect = items[index].onSelect] {
            removeFromParent();
            onSelect();
        });
        addChild(row);
    }
    // Must follow the rows, which give the popup its size. On a stage 800 wide, a popup 120 wide
    // would start at x 680 at most.
    setPosition(Rect{0, 0, Stage::area.width - width(), Stage::area.height - height()}.clamp(corner));
}

} // namespace rt
