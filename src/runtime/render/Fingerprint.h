#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace rt {

/// A 64-bit hash of a series of values, each of which fills whole 64-bit words.
class Fingerprint {
public:
    template <class T>
    Fingerprint& add(const T& value) {
        for (const std::uint64_t word : std::bit_cast<std::array<std::uint64_t, sizeof(T) / 8>>(value)) {
            state_ = (state_ ^ word) * 0x9E3779B97F4A7C15U;
            state_ ^= state_ >> 29;
        }
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0x243F6A8885A308D3U;
};

} // namespace rt
