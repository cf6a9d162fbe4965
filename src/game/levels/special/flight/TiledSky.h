#pragma once

#include "runtime/display/Container.h"

namespace game {

/// The tall background of the flight, cut into stage-high tiles of which only those near the rocket are attached.
class TiledSky {
public:
    /// Takes the place of `picture` in its parent. The lowest `attachedAtStart` tiles must cover the first view.
    TiledSky(rt::DisplayObject& picture, int attachedAtStart);

    /// Attaches the tile above the rocket's, and detaches the second one below it.
    void follow(double rocketY);

private:
    /// The first cuts the tiles, and the second lays them out.
    void trainingBigScrollFon(const rt::DisplayObject& picture);
    void draw3BigFon(int attachedAtStart);

    /// The top one first.
    std::vector<rt::DisplayObjectPtr> arrBigFon;
    const rt::ContainerPtr spriteFon = std::make_shared<rt::Container>();
};

} // namespace game
