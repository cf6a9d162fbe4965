/*
 * Joins the saved record, the pictures and the rooms into one screen. The constructor builds the
 * pictures, restores their sticker flags and unlocks as many as the record counts as open. Later
 * news comes through updateImage, which only marks state; the bus event then opens the screen, and
 * leave stores the flags and hands control back to the shell. The static updateSave links these
 * steps: it says both that flags must be stored and that a new picture may be worth sliding to.
 */
#include "game/general/QX_Interfaces/QX_SpaceGallery.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "game/general/QX_Interfaces/GalleryPicture.h"
#include "game/general/QX_Interfaces/GalleryRooms.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "runtime/display/TextField.h"

#include <span>

namespace game {

const std::array<std::string, QX_SpaceGallery::pictureCount> QX_SpaceGallery::arrInNames = [] {
    std::array<std::string, pictureCount> labels;
    // Labels count from 1 with two digits: index 0 gives artwork01 and index 23 gives artwork24.
    for (std::size_t index = 0; index < labels.size(); ++index) labels[index] = fmt::format("artwork{:02}", index + 1);
    return labels;
}();

std::string QX_SpaceGallery::getImage() {
    const std::string label = newestIndex_ < arrInNames.size() ? arrInNames[newestIndex_] : "none";
    rt::trace(label);
    return label;
}

QX_SpaceGallery::QX_SpaceGallery()
    : galleryMc_(rt::makeClip("GalleryMc")), interface_(galleryMc_->clip("menuIfaceMc")->clip("animIfaceMc")) {
    for (std::size_t index = 0; index < arrInNames.size(); ++index) pictures_.emplace_back(index);
    loadStickers();
    // The count of open pictures must lie between 0 and 24, because first requires that many
    // elements to exist.
    for (auto& picture : std::span(pictures_).first(static_cast<std::size_t>(GameMechanics::getOpenImage()))) {
        picture.unlock();
    }
    rooms_ = std::make_unique<GalleryRooms>(pictures_, interface_);
    // Inserted at the interface's own index, the strip lies just beneath it, so the arrows and
    // buttons stay on top of the rooms.
    galleryMc_->addChildAt(rooms_->strip(), galleryMc_->childIndex(*galleryMc_->clip("menuIfaceMc")));

    GameMechanics::addMcIntoArrLocaliz(interface_->clip("menuBtn"));
    localiseCaptions(*galleryMc_);
    Main::_gameEventsManager->on(GameEvent::OPEN_IMAGE_GALLERY).connect(scope(), [this] { open(); });
}

QX_SpaceGallery::~QX_SpaceGallery() {
    // Both are static and would otherwise carry over into the next gallery object.
    updateSave = false;
    newestIndex_ = 0;
}

void QX_SpaceGallery::updateImage(int count) {
    announcedCount_ = count;
    // The count must be at least 1. A count of 5 opens index 4; index 0 needs no unlocking here,
    // but still marks the gallery as changed.
    const auto index = static_cast<std::size_t>(count - 1);
    if (index != 0) {
        GalleryPicture& picture = pictures_.at(index);
        picture.unlock();
        picture.flags = {.checkNew = true, .watch = false};
        rt::trace("открыли картинку{}-----{}", picture.label(), index);
    }
    newestIndex_ = index;
    updateSave = true;
}

/// A picture for which the stored list has no entry keeps its first-run flags.
void QX_SpaceGallery::loadStickers() {
    const auto stored = GameMechanics::loadArrNewSticker();
    rt::trace("---> массив имеет вес{}", stored.size());
    if (stored.empty()) {
        rt::trace("---> заполнение массива");
        storeStickers();
    }
    for (std::size_t index = 0; index < std::min(stored.size(), pictures_.size()); ++index) {
        pictures_[index].flags = stored[index];
    }
}

void QX_SpaceGallery::storeStickers() const {
    std::vector<Sticker> stickers;
    for (const auto& picture : pictures_) stickers.push_back(picture.flags);
    GameMechanics::saveArrNewSticker(stickers);
}

void QX_SpaceGallery::open() {
    onButtonPress(interface_->clip("menuBtn"), visit_, [this] { leave(); });
    onButtonPress(interface_->clip("sponsorLogoBtn"), visit_, [] { GameMechanics::vornMoreGames("logo_gallery"); });
    rooms_->attachButtons();
    interface_->clip("starsFieldMc")->textField("starScoreField")->setText(starCounterText());
    addChild(galleryMc_);

    for (auto& picture : pictures_) {
        // Showing a sticker sets its watch flag, which has to reach the record when the player
        // leaves. This must run before updateSave is tested below.
        if (picture.refreshSticker()) updateSave = true;
    }
    if (updateSave && announcedCount_ > 0) rooms_->showPicture(announcedCount_);
}

void QX_SpaceGallery::leave() {
    // The flags are stored before updateSave is cleared; a visit without news writes nothing.
    if (updateSave) storeStickers();
    updateSave = false;
    visit_.end();
    rooms_->detachButtons();
    removeChild(*galleryMc_);

    switch (GameMechanics::fromToGallery) {
    case GalleryOrigin::mainMenu: return Main::_this->backToMainMenuFromGallery();
    case GalleryOrigin::level: return Main::_this->backToLevelFromGallery();
    // With no recorded origin the player still gets a screen to return to: the level map.
    case GalleryOrigin::none: rt::trace("произошел сбой перехода на карту"); [[fallthrough]];
    case GalleryOrigin::levelMap: return Main::_this->backToLevelMapFromGallery();
    }
}

} // namespace game
