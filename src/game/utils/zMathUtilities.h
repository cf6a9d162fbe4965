#pragma once

#include "runtime/core/Geometry.h"

namespace game::zMathUtilities {

inline double toRad(double degrees) {
    return rt::toRadians(degrees);
}

inline double toGrad(double radians) {
    return rt::toDegrees(radians);
}

/// Adds one turn, and no more, to a negative angle.
constexpr double getPositiveAngle(double degrees) {
    return degrees >= 0 ? degrees : 360 + degrees;
}

} // namespace game::zMathUtilities
