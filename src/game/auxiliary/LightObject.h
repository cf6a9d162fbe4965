#pragma once

#include "game/levels/LevelObject.h"
#include "runtime/display/DisplayObject.h"

namespace game {

/// Lights a clip up while the pointer is over it.
class LightObject : public LevelObject {
public:
    enum class Type {
        /// The filters that the art gives the clip show only under the pointer.
        selfFilter,
        /// Takes the clip's filters away once the pointer has been on it.
        specialLight,
        /// A white glow, until the clip's hand cursor is turned off.
        lever1,
        /// A white glow.
        leverDouble,
        /// A green glow.
        flower,
        /// Brighter, with a glow, and lit for as long as it is dragged.
        dragObj,
    };

    LightObject(rt::DisplayObjectPtr clip, Type type);

private:
    void lightUp();
    void dim();
    void updateLever();
    void updateDragged();
    void removeListeners() override;

    rt::DisplayObjectPtr mc;
    Type type;
    std::vector<rt::Filter> ownFilters_;
};

} // namespace game
