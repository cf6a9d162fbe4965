/*
 * Converts between the pixels of the display and the metres of the physics world at one fixed
 * scale: 60 pixels make 2 metres.
 */
#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/physics/Vec.h"

namespace game {

constexpr double pixelsPerMetre = 30;

constexpr double toMetres(double pixels) {
    return pixels / pixelsPerMetre;
}
constexpr rt::Vec toMetres(rt::Point pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}
constexpr rt::Point toPixels(rt::Vec metres) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

} // namespace game
