#pragma once

#include <chrono>

namespace desktop {

/// Tells when frames are due. A slow machine is given several at once, so that it skips drawing and never steps;
/// the time of a long stall is forgotten, so that the game does not race afterwards.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : nextFrame_(start) {}

    Clock::time_point nextFrame() const { return nextFrame_; }

    /// How many frames to step now. They count as done.
    int takeDueFrames(Clock::time_point now, double frameRate) {
        if (now - nextFrame_ > longestCatchUp) nextFrame_ = now;
        const auto frameTime = std::chrono::round<Clock::duration>(std::chrono::duration<double>(1 / frameRate));
        int frames = 0;
        for (; nextFrame_ <= now; nextFrame_ += frameTime) ++frames;
        return frames;
    }

private:
    static constexpr std::chrono::milliseconds longestCatchUp{200};

    Clock::time_point nextFrame_;
};

} // namespace desktop
