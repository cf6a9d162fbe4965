/*
 * Adds and removes highlight filters on a clip, with the look chosen by Type. Most types react to
 * over and out events through lightUp and dim. dragObj instead tests the pointer every frame, and
 * lever1 also checks every frame whether it should stop for good.
 */
#include "game/auxiliary/LightObject.h"

#include "game/utils/zDisplayObjectUtilities.h"
#include "runtime/Engine.h"
#include "runtime/display/InputRouter.h"

#include <utility>

namespace game {
namespace {

constexpr rt::GlowFilter leverGlow{rt::Color::rgb(0xFFFFFF), 5, 5, 2.5, 2};
constexpr rt::GlowFilter flowerGlow{rt::Color::rgb(0x9EFE10), 14, 14, 1.5, 2};
constexpr rt::GlowFilter dragGlow{rt::Color::rgb(0xFFFFFF), 4, 4, 2, 2};
constexpr double dragBrightness = 1.2;
constexpr double dragContrast = 0.968;
constexpr double dragContrastOffset = 2.132;

} // namespace

LightObject::LightObject(rt::DisplayObjectPtr clip, Type type) : mc(std::move(clip)), type(type) {
    // Moves the filters off the clip, so it starts unlit; lightUp later copies them back.
    if (type == Type::selfFilter) ownFilters_ = std::exchange(mc->filters, {});
    if (type == Type::lever1) everyFrame([this] { updateLever(); });
    if (type == Type::dragObj) {
        everyFrame([this] { updateDragged(); });
    } else {
        mc->on(rt::Mouse::over).connect(listeners, this, &LightObject::lightUp);
        mc->on(rt::Mouse::out).connect(listeners, this, &LightObject::dim);
    }
}

void LightObject::lightUp() {
    if (type == Type::lever1 || type == Type::leverDouble) {
        mc->filters.emplace_back(leverGlow);
        rt::trace("Подсвечивваем onMouseOver");
    } else if (type == Type::flower) {
        mc->filters.emplace_back(flowerGlow);
    } else {
        // For selfFilter this restores the art's filters. For specialLight ownFilters_ was never
        // filled, so the same line clears the clip.
        mc->filters = ownFilters_;
    }
}

void LightObject::dim() {
    if (type == Type::selfFilter || type == Type::specialLight) return mc->filters.clear();
    zDisplayObjectUtilities::setBrightnessMc(*mc, 1);
    // Takes off the last filter, which is the glow that lightUp appended, and leaves those
    // beneath. The empty check matters because updateDragged can call dim on many frames in a row.
    if (!mc->filters.empty()) mc->filters.pop_back();
}

void LightObject::updateLever() {
    if (mc->handCursor) return;
    // Has to happen before the listeners end, since afterwards no out event would come to remove
    // the glow.
    dim();
    listeners.end();
    removeListeners();
}

void LightObject::updateDragged() {
    const rt::InputRouter& input = rt::engine().input();
    if (mc->hitTestShape(input.pointer())) {
        rt::trace("Подсвечивваем update");
        zDisplayObjectUtilities::setBrightnessMc(*mc, dragBrightness);
        // Assigns instead of appending, because this runs on each frame under the pointer and the
        // filters would pile up.
        mc->filters = {dragGlow,
                       rt::ColorMatrixFilter::scaling(dragContrast, dragContrast, dragContrast, dragContrastOffset)};
    } else if (!input.isButtonDown()) {
        dim();
    }
}

void LightObject::removeListeners() {
    rt::trace("+++++++++++++++removeListeners LightObject");
}

} // namespace game
