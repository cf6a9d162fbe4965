#pragma once

#include "runtime/display/Clip.h"

#include <array>

namespace game {

class GalleryPicture;
class GalleryRooms;

/// The reward screen: pictures that open one by one as the player's stars pass their thresholds.
/// Make it once, after the saved record and the event bus. It wakes on the bus's "openImageGallery".
class QX_SpaceGallery : public rt::Container {
public:
    static constexpr int pictureCount = 24;
    /// The stars that each picture needs.
    static constexpr std::array<int, pictureCount> arrStarSum{0,  3,  6,  9,  12, 15, 18, 21, 24, 27, 30, 33,
                                                              36, 39, 42, 45, 48, 51, 55, 59, 63, 67, 71, 75};
    /// The frame label of each picture.
    static const std::array<std::string, pictureCount> arrInNames;

    /// There is news in the gallery, which is stored when the player next leaves it.
    static inline bool updateSave = false;
    /// The label of the picture that was opened last.
    static std::string getImage();

    QX_SpaceGallery();
    ~QX_SpaceGallery() override;

    /// The number of open pictures has grown to `count`.
    void updateImage(int count);
    /// Ends the visit, and has the shell go back to the screen from which it began.
    void leave();

private:
    void loadStickers();
    void storeStickers() const;
    void open();

    static inline std::size_t newestIndex_ = 0;

    rt::ClipPtr galleryMc_;
    rt::ClipPtr interface_;
    std::vector<GalleryPicture> pictures_;
    std::unique_ptr<GalleryRooms> rooms_;
    int announcedCount_ = 0;
    rt::Scope visit_;
};

} // namespace game
