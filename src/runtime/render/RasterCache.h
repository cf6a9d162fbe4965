#pragma once

#include "runtime/render/Raster.h"

#include <unordered_map>

namespace rt {

/// Keeps the rasters of what is shown, and within a budget of memory those that were last used before.
/// Art that cannot be painted is reported once and stays blank.
class RasterCache {
public:
    RasterCache(std::size_t spareBytes, Quality quality) : spareBytes_(spareBytes), quality_(quality) {}

    /// Makes the missing ones of these rasters side by side, on several threads, and returns when they are done.
    void prepare(const std::vector<RasterRequest>& requests);

    /// Whether some of these rasters have yet to be made.
    bool lacksAny(const std::vector<RasterRequest>& requests) const;

    /// Good until the next `trim`.
    const Raster& get(const RasterRequest& request);

    /// Whether rasters were made since the last `trim`.
    bool hasGrown() const { return hasGrown_; }
    /// Forgets what is neither among `shown` nor within the budget.
    void trim(const std::vector<RasterRequest>& shown);

private:
    struct Entry {
        Raster raster;
        std::uint64_t lastUse;
    };

    std::size_t spareBytes_;
    Quality quality_;
    bool hasGrown_ = false;
    std::uint64_t now_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace rt
