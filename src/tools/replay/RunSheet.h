#pragma once

#include "tools/replay/Camera.h"

namespace tools {

/// A run on one page: a picture at half size every so many frames, and one of the last frame. When the page is full,
/// every other picture is dropped and the interval doubles.
class RunSheet {
public:
    RunSheet(const Camera& camera, int interval) : camera_(camera), interval_(interval) {}

    void observe(int frame);
    void save(int lastFrame, const std::filesystem::path& png, double scale);

private:
    struct Cell {
        int frame;
        rt::DisplayObjectPtr picture;
    };

    const Camera& camera_;
    int interval_;
    std::vector<Cell> cells_;
};

} // namespace tools
