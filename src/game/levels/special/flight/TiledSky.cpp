/*
 * Cuts one tall picture into bands a stage high, stacks them downwards from skyTop, and puts their
 * container at the picture's place among its siblings. The picture must have a parent when the
 * constructor runs. After that, follow changes which bands are attached.
 */
#include "game/levels/special/flight/TiledSky.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {
namespace {

constexpr double stageHeight = rt::Stage::area.height;
constexpr double skyTop = -4700;

} // namespace

TiledSky::TiledSky(rt::DisplayObject& picture, int attachedAtStart) {
    trainingBigScrollFon(picture);
    draw3BigFon(attachedAtStart);
    rt::Container& level = *picture.parent();
    const int imageIndex = level.childIndex(picture);
    level.addChildAt(spriteFon, imageIndex);
    level.removeChild(picture);
}

void TiledSky::trainingBigScrollFon(const rt::DisplayObject& picture) {
    const rt::Rect whole = picture.localBounds();
    // Rounding up keeps the remainder: 2.5 stage heights give 3 tiles, the last reaching past the
    // picture's edge.
    const int count = static_cast<int>(std::ceil(whole.height / stageHeight));
    for (int index = 0; index < count; ++index) {
        const rt::Rect band{whole.x, whole.y + index * stageHeight, whole.width, stageHeight};
        arrBigFon.emplace_back(std::make_shared<rt::Bitmap>(picture, band))->name = "tile_" + std::to_string(index);
    }
}

void TiledSky::draw3BigFon(int attachedAtStart) {
    for (int index = 0; const rt::DisplayObjectPtr& tile : arrBigFon) {
        tile->setY(skyTop + index * stageHeight);
        // With 8 tiles and 3 asked for, tiles 5, 6 and 7 are attached.
        if (index >= std::ssize(arrBigFon) - attachedAtStart) spriteFon->addChild(tile);
        ++index;
    }
}

void TiledSky::follow(double rocketY) {
    for (std::size_t index = 1; index + 1 < arrBigFon.size(); ++index) {
        if (rocketY <= arrBigFon[index]->y() || rocketY >= arrBigFon[index + 1]->y()) continue;
        if (!arrBigFon[index - 1]->parent()) spriteFon->addChild(arrBigFon[index - 1]);
        // In tile 4 this attaches 3 and drops 6. Dropped tiles below are not brought back, so the
        // scheme relies on a climbing rocket.
        if (index + 2 < arrBigFon.size()) arrBigFon[index + 2]->removeFromParent();
    }
}

} // namespace game
