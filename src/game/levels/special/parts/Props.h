#pragma once

#include "game/auxiliary/LightObject.h"
#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// Gives a prop the hand cursor and a hover highlight. For `selfFilter` the art gives it the `<glow>` to show.
void makeInviting(BasicSpecialLevel& script, const rt::ClipPtr& prop,
                  LightObject::Type highlight = LightObject::Type::selfFilter);

/// What a prop does when it is pressed for the one time that counts.
struct OneShotProp {
    std::string sound{};
    double volume = 1;
    /// The frame or label from which it plays.
    std::variant<int, std::string> from = 1;
    /// The name of the star that cannot be pressed until then, if any.
    std::string frees{};
    /// Lights up under the pointer.
    bool highlighted = false;
    /// Afterwards the pointer passes through it.
    bool getsOutOfTheWay = false;
};

void addOneShotProp(BasicSpecialLevel& script, const rt::ClipPtr& prop, const OneShotProp& effect);

/// A one-shot prop that bursts.
void addBalloon(BasicSpecialLevel& script, const rt::ClipPtr& balloon, std::string frees = "");

} // namespace game
