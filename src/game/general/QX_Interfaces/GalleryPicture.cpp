/*
 * Builds one numbered gallery picture in its closed frame with the stars it needs written on it,
 * then opens it or shows its sticker when the gallery asks.
 */
#include "game/general/QX_Interfaces/GalleryPicture.h"

#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"
#include "runtime/display/TextField.h"

namespace game {

GalleryPicture::GalleryPicture(std::size_t index)
    : flags{.checkNew = index == 0}, clip_(rt::makeClip("pictureMc")), sticker_(clip_->clip("anim")->clip("newMc")),
      label_(QX_SpaceGallery::arrInNames.at(index)) {
    clip_->name = fmt::format("picture{}", index);
    sticker_->visible = false;
    GameMechanics::addMcIntoArrLocaliz(sticker_);

    const auto anim = clip_->clip("anim");
    anim->gotoAndStop("pictureClose");
    anim->textField("numOpenPicture")->setText(std::to_string(QX_SpaceGallery::arrStarSum.at(index)));
}

void GalleryPicture::unlock() {
    clip_->clip("anim")->gotoAndStop(label_);
}

bool GalleryPicture::refreshSticker() {
    // Being open and not yet seen are separate flags. Setting watch here makes the next call hide
    // the sticker and return false.
    const bool isNew = flags.checkNew && !flags.watch;
    sticker_->visible = isNew;
    if (isNew) flags.watch = true;
    return isNew;
}

} // namespace game
