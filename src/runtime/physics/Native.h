#pragma once

// For the sources of this folder only: nothing else may see Box2D.

#include "runtime/physics/Body.h"
#include "runtime/physics/Joint.h"

#include <box2d/box2d.h>

#include <cmath>

namespace rt {

/// The way between our values and objects and Box2D's. It refuses what Box2D would abort on.
struct Native {
    static float number(double value) {
        constexpr double limit = 1e12;
        if (!(std::abs(value) < limit)) throw Error("a physical value is not finite");
        return static_cast<float>(value);
    }

    static float length(double value) {
        constexpr double shortest = 0.001;
        if (value < shortest) throw Error("a shape has no area");
        return number(value);
    }

    static b2Vec2 vector(Vec value) { return {number(value.x), number(value.y)}; }
    static Vec vec(b2Vec2 value) { return {value.x, value.y}; }

    static b2BodyType type(Motion motion) {
        if (motion == Motion::fixed) return b2_staticBody;
        return motion == Motion::kinematic ? b2_kinematicBody : b2_dynamicBody;
    }

    static b2Body* body(const Handle<Body>& handle) {
        if (!handle) throw Error("a joint needs bodies that exist");
        return handle->native_;
    }

    static Handle<Body> handle(b2Body& body) { return owner<Body>(body.GetUserData().pointer); }
    static Handle<Joint> handle(b2Joint& joint) { return owner<Joint>(joint.GetUserData().pointer); }

private:
    template <class T>
    static Handle<T> owner(std::uintptr_t userData) {
        return Handle<T>(reinterpret_cast<T*>(userData)->self_.lock());
    }
};

} // namespace rt
