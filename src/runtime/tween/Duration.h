#pragma once

namespace rt {

/// A span of game time, counted either in frames or in seconds, which are summed from frames.
struct Duration {
    enum class Unit { frames, seconds };

    double amount = 0;
    Unit unit = Unit::frames;

    double inFrames(double frameRate) const { return unit == Unit::frames ? amount : amount * frameRate; }
};

constexpr Duration frames(double amount) {
    return {amount, Duration::Unit::frames};
}
constexpr Duration seconds(double amount) {
    return {amount, Duration::Unit::seconds};
}

inline namespace literals {
constexpr Duration operator""_frames(unsigned long long amount) {
    return frames(static_cast<double>(amount));
}
constexpr Duration operator""_s(unsigned long long amount) {
    return seconds(static_cast<double>(amount));
}
constexpr Duration operator""_s(long double amount) {
    return seconds(static_cast<double>(amount));
}
} // namespace literals

} // namespace rt
