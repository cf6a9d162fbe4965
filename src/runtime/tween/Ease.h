#pragma once

#include <string_view>

namespace rt {

/// A transition curve: how far a value has come when a fraction of the time has passed.
struct Ease {
    enum class Curve { linear, hold, sine, quad, cubic, quart, quint, expo, back, elastic, bounce };
    enum class Side { in, out, inOut };

    Curve curve = Curve::linear;
    Side side = Side::in;

    /// Reads a name such as "linear" or "easeOutCubic". Throws Error on an unknown one.
    static Ease parse(std::string_view name);

    double operator()(double time) const;
};

constexpr Ease linear{};
constexpr Ease easeInBack{Ease::Curve::back, Ease::Side::in};
constexpr Ease easeInExpo{Ease::Curve::expo, Ease::Side::in};
constexpr Ease easeInQuad{Ease::Curve::quad, Ease::Side::in};
constexpr Ease easeInQuart{Ease::Curve::quart, Ease::Side::in};
constexpr Ease easeOutCubic{Ease::Curve::cubic, Ease::Side::out};
constexpr Ease easeOutElastic{Ease::Curve::elastic, Ease::Side::out};
constexpr Ease easeOutQuint{Ease::Curve::quint, Ease::Side::out};

} // namespace rt
