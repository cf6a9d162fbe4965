/*
 * Converts angles between radians and degrees by forwarding to the runtime's geometry helpers.
 */
#pragma once

#include "runtime/core/Geometry.h"

namespace game::MathUtilites {

inline double degrees(double radians) {
    return rt::toDegrees(radians);
}

inline double radians(double degrees) {
    return rt::toRadians(degrees);
}

} // namespace game::MathUtilites
