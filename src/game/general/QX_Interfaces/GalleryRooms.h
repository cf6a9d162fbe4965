#pragma once

#include "runtime/display/Clip.h"

namespace game {

class GalleryPicture;

/// The gallery's rooms, one below the other on a strip, and the arrows and room buttons that slide it.
class GalleryRooms {
public:
    /// Hangs the pictures. `controls` is the clip with the arrows, the room buttons and their marker.
    GalleryRooms(const std::vector<GalleryPicture>& pictures, rt::ClipPtr controls);

    const rt::ContainerPtr& strip() const { return strip_; }

    void attachButtons();
    void detachButtons();
    /// Slides to the room of that picture, counted from 1.
    void showPicture(int number);

private:
    void attachArrows();
    void step(int direction);
    /// Rooms count from 1.
    void slideTo(int room);
    rt::ClipPtr roomButton(int room) const;

    rt::ContainerPtr strip_ = std::make_shared<rt::Container>();
    rt::ClipPtr controls_;
    int room_ = 1;
    rt::Scope buttons_;
    rt::Scope arrows_;
};

} // namespace game
