#pragma once

#include "runtime/display/DisplayObject.h"

#include <filesystem>

namespace tools {

/// Snapshots side by side, each with a caption, in one picture.
class ContactSheet {
public:
    /// `snapshot` has its top left corner at its origin, as an rt::Bitmap has.
    void add(rt::DisplayObjectPtr snapshot, std::string caption) {
        cells_.push_back({std::move(snapshot), std::move(caption)});
    }

    /// `scale` and `columns` are chosen to suit when they are 0.
    void save(const std::filesystem::path& file, double scale, int columns) const;

private:
    struct Cell {
        rt::DisplayObjectPtr snapshot;
        std::string caption;
    };

    std::vector<Cell> cells_;
};

} // namespace tools
