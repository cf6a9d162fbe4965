#pragma once

#include "runtime/render/Raster.h"

#include <unordered_map>

namespace rt {

/// Keeps rasters of one quality within a budget of memory, forgetting those that were used longest ago.
/// Art that cannot be painted is reported once and stays blank.
class RasterCache {
public:
    RasterCache(std::size_t budgetBytes, Quality quality) : budget_(budgetBytes), quality_(quality) {}

    /// Makes the missing ones of these rasters side by side, on several threads, and returns when they are done.
    void prepare(const std::vector<RasterRequest>& requests);

    /// Good until the next `trim`.
    const Raster& get(const RasterRequest& request);

    /// Ends a frame. What was used in it is kept even when it is over the budget.
    void trim();

private:
    struct Entry {
        Raster raster;
        std::uint64_t lastUse;
    };

    std::size_t budget_;
    Quality quality_;
    std::size_t bytes_ = 0;
    std::uint64_t now_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace rt
