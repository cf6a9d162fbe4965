/*
 * Counts the frames in which each content is painted and, from the fifth on, grants it a stamp if
 * the byte budget has room.
 */
#include "runtime/render/StampCache.h"

namespace rt {
namespace {

constexpr int framesToEarnAStamp = 5;
constexpr int framesRemembered = 14;

} // namespace

Surface* StampCache::stampFor(const DrawItem& item) {
    Entry& entry = entries_[item.content];
    // Painting the same content twice in one frame counts once.
    if (std::exchange(entry.lastFrame, frame_) != frame_) ++entry.frames;
    const std::size_t bytes = 4 * static_cast<std::size_t>(item.bounds.area());
    if (entry.bytes == 0 && entry.frames >= framesToEarnAStamp && bytes_ + bytes <= budget_)
        bytes_ += entry.bytes = bytes;
    return entry.bytes > 0 ? &entry.stamp : nullptr;
}

void StampCache::finishFrame() {
    if (++frame_ % (framesRemembered / 2) != 0) return;
    std::erase_if(entries_, [this](const auto& pair) {
        // Content last painted in frame 6 survives the sweep at 14 and goes at 21.
        const bool isStale = frame_ - pair.second.lastFrame > framesRemembered;
        if (isStale) bytes_ -= pair.second.bytes;
        return isStale;
    });
}

} // namespace rt
