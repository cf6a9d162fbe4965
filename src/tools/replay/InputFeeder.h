#pragma once

#include "runtime/display/InputRouter.h"
#include "tools/replay/Replay.h"

#include <span>

namespace tools {

/// The hands of a replay: it gives the lines to the input router as their frames come. The lines must outlive it.
class InputFeeder {
public:
    InputFeeder(std::span<const ReplayLine> lines, rt::InputRouter& input) : waiting_(lines), input_(input) {}

    /// Sends the input of that frame and gives the lines that began in it. Call it for every frame in turn.
    std::span<const ReplayLine> feed(int frame);

private:
    void perform(const ReplayLine& line);
    void glideTo(int frame);

    std::span<const ReplayLine> waiting_;
    rt::InputRouter& input_;
    const ReplayLine* glide_ = nullptr;
    rt::Point glideStart_;
};

} // namespace tools
