#include "game/levels/special/flight/TiledSky.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

namespace {

constexpr double tileHeight = rt::Stage::area.height;
constexpr double skyTop = -4700;

} // namespace

TiledSky::TiledSky(rt::DisplayObject& picture, int attachedAtStart) {
    const rt::Rect whole = picture.localBounds();
    const int count = static_cast<int>(std::ceil(whole.height / tileHeight));
    for (int index = 0; index < count; ++index) {
        const rt::Rect band{whole.x, whole.y + index * tileHeight, whole.width, tileHeight};
        const auto& tile = arrBigFon.emplace_back(std::make_shared<rt::Bitmap>(picture, band));
        tile->name = "tile_" + std::to_string(index);
        tile->setY(skyTop + index * tileHeight);
        if (index >= count - attachedAtStart) spriteFon->addChild(tile);
    }
    rt::Container& level = *picture.parent();
    level.addChildAt(spriteFon, level.childIndex(picture));
    level.removeChild(picture);
}

void TiledSky::follow(double rocketY) {
    for (std::size_t index = 1; index + 1 < arrBigFon.size(); ++index) {
        if (rocketY <= arrBigFon[index]->y() || rocketY >= arrBigFon[index + 1]->y()) continue;
        if (!arrBigFon[index - 1]->parent()) spriteFon->addChild(arrBigFon[index - 1]);
        if (index + 2 < arrBigFon.size()) arrBigFon[index + 2]->removeFromParent();
    }
}

} // namespace game
