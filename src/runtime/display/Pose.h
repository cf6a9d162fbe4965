#pragma once

#include "runtime/core/Geometry.h"

namespace rt {

/// Where and how an object stands in its parent: the properties that timelines and tweens animate.
struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    double brightness = 1;

    Matrix transform() const { return Matrix::placement({x, y}, rotation, scaleX, scaleY); }
    bool operator==(const Pose&) const = default;
};

} // namespace rt
