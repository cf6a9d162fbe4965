/*
 * The drag moves only the picture, and once a frame the body takes over its x and the sensor
 * follows the body. Both keep their own y, so the platform slides sideways only.
 */
#include "game/general/QX_Mechanism/QX_Platform.h"

#include "game/auxiliary/LightObject.h"
#include "game/levels/GameLevel.h"
#include "runtime/Engine.h"
#include "runtime/display/Stage.h"

namespace game {

QX_Platform::QX_Platform(GameLevel& level, rt::ClipPtr mc, std::string bodyName, std::string sensorName)
    : Device(level), mc(std::move(mc)), path(rt::Stage::area), bodyName_(std::move(bodyName)),
      sensorName_(std::move(sensorName)) {
    this->mc->on(rt::Mouse::down).connect(listeners, this, &QX_Platform::grab);
    rt::engine().stage().on(rt::Mouse::up).connect(listeners, this, &QX_Platform::release);
}

void QX_Platform::finishLoading() {
    if (!getBody()) rt::guarded("QX_Platform ::", [this] { setBody(); });
}

void QX_Platform::setBody() {
    body = level.getBodyByName(bodyName_);
    sensor = level.getBodyByName(sensorName_);
    mc->handCursor = true;
    level.make<LightObject>(mc, LightObject::Type::selfFilter);
    everyFrame([this] { update(); });
}

void QX_Platform::update() {
    if (!body) return;
    body->setPosition({toMetres(mc->x()), body->position().y});
    if (!sensor) return;
    const rt::Vec previous = sensor->position();
    sensor->place({body->position().x, previous.y}, body->angle());
    // Read from the sensor before and after it is placed: from 3.0 to 3.2 the shift is 0.2.
    shift = sensor->position().x - previous.x;
}

void QX_Platform::grab() {
    isDrag = true;
    mc->startDrag(path);
}

void QX_Platform::release() {
    // The stage reports every mouse-up, wherever it happens, so the flag tells whether this
    // platform was the one being dragged.
    if (isDrag) mc->stopDrag();
    isDrag = false;
    shift = 0;
}

} // namespace game
