/*
 * Collects snapshots during a run and lays them out as a nearly square grid, each labelled with
 * its frame.
 */
#include "tools/replay/RunSheet.h"

#include "tools/headless/ContactSheet.h"

namespace tools {
namespace {

constexpr std::size_t mostCells = 36;
constexpr double cellScale = 0.5;

} // namespace

void RunSheet::observe(int frame) {
    if (frame % interval_ != 0) return;
    cells_.push_back({frame, camera_.snapshot()});
    if (cells_.size() < mostCells) return;
    // With an interval of 10, the 36th picture is that of frame 350. The interval becomes 20, and
    // the 18 pictures of frames 0, 20 and so on to 340 stay.
    interval_ *= 2;
    std::erase_if(cells_, [&](const Cell& cell) { return cell.frame % interval_ != 0; });
}

void RunSheet::save(int lastFrame, const std::filesystem::path& png, double scale) {
    if (cells_.empty() || cells_.back().frame != lastFrame) cells_.push_back({lastFrame, camera_.snapshot()});
    ContactSheet sheet;
    for (const auto& [frame, picture] : cells_) {
        picture->setScale(cellScale);
        sheet.add(picture, std::to_string(frame));
    }
    sheet.save(png, scale, static_cast<int>(std::ceil(std::sqrt(cells_.size()))));
}

} // namespace tools
