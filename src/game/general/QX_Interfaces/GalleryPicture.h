#pragma once

#include "game/general/GameData.h"
#include "runtime/display/Clip.h"

namespace game {

/// One framed picture of the gallery, with its "new" sticker. It starts locked, with the flags of a first run.
class GalleryPicture {
public:
    /// `index` counts from 0, in gallery order.
    explicit GalleryPicture(std::size_t index);

    Sticker flags;

    const rt::ClipPtr& clip() const { return clip_; }
    const std::string& label() const { return label_; }

    void unlock();
    /// Shows the sticker if the picture is open and has never worn it, and tells whether it did.
    bool refreshSticker();

private:
    rt::ClipPtr clip_;
    rt::ClipPtr sticker_;
    std::string label_;
};

} // namespace game
