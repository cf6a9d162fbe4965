#pragma once

#include <cstdint>

namespace rt {

/// Seeded random numbers that are the same with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(((state_ >> 32) * span) >> 32);
    }

private:
    std::uint64_t state_;
};

} // namespace rt
