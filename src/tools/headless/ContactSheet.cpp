/*
 * Lays snapshots out in rows, each on a coloured backing with its caption below, and renders them
 * to a PNG. The snapshots themselves are positioned and put on a temporary stage.
 */
#include "tools/headless/ContactSheet.h"

#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace tools {
namespace {

constexpr double gap = 4;
constexpr double captionHeight = 13;
constexpr double narrowestCell = 56;
constexpr double handyWidth = 1600;

} // namespace

void ContactSheet::save(const std::filesystem::path& file, double scale, int columns) const {
    double area = 0;
    double widest = narrowestCell;
    for (const Cell& cell : cells_) {
        area += std::max(cell.snapshot->width(), narrowestCell) * (cell.snapshot->height() + captionHeight);
        widest = std::max(widest, cell.snapshot->width());
    }
    // Without a column count the sheet becomes roughly twice as wide as high. Three columns with a
    // widest cell of 100 give 312, just where the third cell ends.
    const double rowWidth = columns > 0 ? columns * (widest + gap) : std::max(widest + gap, std::sqrt(area * 2));

    rt::Stage sheet;
    const auto backing = std::make_shared<rt::Shape>();
    sheet.addChild(backing);
    rt::Point at{gap, gap};
    rt::Rect whole{0, 0, gap, gap};
    for (const auto& [snapshot, caption] : cells_) {
        const double width = std::max(snapshot->width(), narrowestCell);
        // The first test keeps a cell that is wider than the row from wrapping forever onto empty
        // rows; the added 1 absorbs rounding.
        if (at.x > gap && at.x + width > rowWidth + 1) at = {gap, whole.bottom()};
        snapshot->setPosition(at);
        backing->drawRect(snapshot->boundsInParent(), {.fill = rt::Color::rgb(0x54489A)});
        const auto label = std::make_shared<rt::TextField>(
            width, captionHeight, rt::TextFormat{.font = "_sans", .size = 9, .color = rt::Color::rgb(0xFFFFFF)});
        label->setText(caption);
        label->setPosition(at + rt::Point{0, snapshot->height()});
        sheet.addChild(snapshot);
        sheet.addChild(label);
        whole = whole.united({at.x, at.y, width + gap, snapshot->height() + captionHeight + gap});
        at.x += width + gap;
    }

    // A sheet 3200 wide is drawn at 0.5, a small one at 3 at most.
    rt::Renderer renderer(scale > 0 ? scale : std::min(3.0, handyWidth / std::max(whole.width, whole.height)), whole);
    renderer.draw(sheet);
    renderer.savePng(file);
}

} // namespace tools
