/*
 * Maps the fraction of time that has passed to the fraction of the way covered. Each curve is
 * written once, in its "in" form, and the call operator mirrors it for the other sides. That
 * operator also pins both ends, so the formulas need not meet 0 and 1 exactly.
 */
#include "runtime/tween/Ease.h"

#include "runtime/core/Error.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace rt {
namespace {

using Curve = Ease::Curve;
using std::numbers::pi;

/// A ball that is dropped at 0 and lies still at 1, after three ever smaller hops.
double bounceOut(double t) {
    constexpr double firstLanding = 1 / 2.75;
    // `apex` counts in units of `firstLanding`, and `height` is how far the hop rises from 1. At t
    // = 1 the last one gives 0.125 squared + 1 - 1/64 = 1.
    const auto hop = [t](double apex, double height) { return std::pow(t / firstLanding - apex, 2) + 1 - height; };
    if (t < firstLanding) return hop(0, 1);
    if (t < 2 * firstLanding) return hop(1.5, 1.0 / 4);
    if (t < 2.5 * firstLanding) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

double easeIn(Curve curve, double t) {
    constexpr double overshoot = 1.70158;
    constexpr double elasticPeriod = 0.3;
    switch (curve) {
    case Curve::linear: return t;
    case Curve::hold: return 0;
    case Curve::sine: return 1 - std::cos(t * pi / 2);
    case Curve::quad: return t * t;
    case Curve::cubic: return t * t * t;
    case Curve::quart: return t * t * t * t;
    case Curve::quint: return t * t * t * t * t;
    // Gives about 0.001 at t = 0, not 0.
    case Curve::expo: return std::exp2(10 * (t - 1));
    // Dips below 0 first: about -0.088 at t = 0.5.
    case Curve::back: return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / elasticPeriod);
    case Curve::bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

Ease Ease::parse(std::string_view name) {
    if (name == "linear") return linear;
    if (name == "hold") return {Curve::hold, Side::in};

    constexpr std::pair<std::string_view, Side> sides[] = {
        {"easeIn", Side::in}, {"easeOut", Side::out}, {"easeInOut", Side::inOut}};
    constexpr std::pair<std::string_view, Curve> curves[] = {
        {"Sine", Curve::sine},   {"Quad", Curve::quad},       {"Cubic", Curve::cubic},
        {"Quart", Curve::quart}, {"Quint", Curve::quint},     {"Expo", Curve::expo},
        {"Back", Curve::back},   {"Elastic", Curve::elastic}, {"Bounce", Curve::bounce}};
    for (const auto& [prefix, side] : sides) {
        for (const auto& [ending, curve] : curves) {
            // The whole rest must match: "easeInOutQuad" also starts with "easeIn", but "OutQuad"
            // is no ending, so the search goes on to "easeInOut".
            if (name.starts_with(prefix) && name.substr(prefix.size()) == ending) return {curve, side};
        }
    }
    throw Error("'" + std::string(name) + "' is not a curve");
}

double Ease::operator()(double time) const {
    if (time <= 0) return 0;
    // This is where `hold` makes its jump from 0 to 1.
    if (time >= 1) return 1;
    if (side == Side::in) return easeIn(curve, time);
    if (side == Side::out) return 1 - easeIn(curve, 1 - time);
    // Each half runs the curve at double speed and half height: quad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return time < 0.5 ? easeIn(curve, 2 * time) / 2 : 1 - easeIn(curve, 2 - 2 * time) / 2;
}

} // namespace rt
