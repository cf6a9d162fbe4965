#pragma once

#include "runtime/render/Cairo.h"
#include "runtime/render/DrawList.h"

#include <unordered_map>

namespace rt {

/// Keeps finished pixels of turned or scaled pictures that are painted again and again just as they are: those
/// that stand still while something moves past, and the frames of a short flicker.
class StampCache {
public:
    explicit StampCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    /// Notes that the item is being painted. Gives the place of its stamp, empty at first, if it has earned one.
    Surface* stampFor(const DrawItem& item);

    /// Ends a frame, and now and then forgets what has not been painted for a while.
    void finishFrame();

private:
    struct Entry {
        int lastFrame = 0;
        int frames = 0;
        std::size_t bytes = 0;
        Surface stamp;
    };

    std::size_t budget_;
    std::size_t bytes_ = 0;
    int frame_ = 1;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace rt
