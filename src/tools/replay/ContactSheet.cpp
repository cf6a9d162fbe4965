/*
 * Collects small pictures of a run at regular frames and lays them out as a near-square page. When
 * the cells grow too many, the interval doubles and every second one goes, so a run of any length
 * fits on one page.
 */
#include "tools/replay/ContactSheet.h"

namespace tools {
namespace {

constexpr std::size_t mostCells = 36;
constexpr double cellScale = 0.5;
constexpr double gap = 4;
constexpr double cellWidth = rt::Stage::area.width * cellScale + gap;
constexpr double cellHeight = rt::Stage::area.height * cellScale + gap;
constexpr double tagSize = 13;

} // namespace

void ContactSheet::observe(int frame) {
    if (frame % interval_ != 0) return;
    cells_.push_back({frame, camera_.snapshot()});
    if (cells_.size() < mostCells) return;
    // At an interval of 80 the 36th cell raises it to 160, and the 18 cells at multiples of 160
    // stay.
    interval_ *= 2;
    std::erase_if(cells_, [&](const Cell& cell) { return cell.frame % interval_ != 0; });
}

void ContactSheet::save(int lastFrame, const std::filesystem::path& png, double scale) {
    // Adds the end of the run if it has no cell yet; the stage must still show that frame.
    if (cells_.empty() || cells_.back().frame != lastFrame) cells_.push_back({lastFrame, camera_.snapshot()});
    const int count = static_cast<int>(cells_.size());
    // The smallest square that holds all cells: 18 need 5 columns, and (18 + 4) / 5 gives 4 rows.
    int columns = 1;
    while (columns * columns < count) ++columns;
    const int rows = (count + columns - 1) / columns;

    const auto page = std::make_shared<rt::Stage>();
    for (int index = 0; index < count; ++index) {
        const Cell& cell = cells_[index];
        cell.picture->setScale(cellScale);
        for (const auto& part : {cell.picture, makeTag(std::to_string(cell.frame), tagSize)}) {
            // `index / columns` is a whole-number division, done before the multiplication, and
            // gives the row.
            part->setPosition({index % columns * cellWidth, index / columns * cellHeight});
            page->addChild(part);
        }
    }
    // The last column and row need no gap after them.
    rt::Renderer renderer(scale, {0, 0, columns * cellWidth - gap, rows * cellHeight - gap});
    renderer.draw(*page);
    renderer.savePng(png);
}

} // namespace tools
