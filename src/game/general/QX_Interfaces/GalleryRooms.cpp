/*
 * Stacks six rooms of four pictures on one strip and slides that strip to bring a room into view.
 * Arrow presses, room buttons and requested picture numbers all end in slideTo, which records the
 * room and moves the marker at once, then tweens the strip. The connections sit in two scopes, so
 * that the arrows can be dropped while the room buttons stay live.
 */
#include "game/general/QX_Interfaces/GalleryRooms.h"

#include "game/general/QX_Interfaces/GalleryPicture.h"
#include "runtime/tween/Tweens.h"

namespace game {

using namespace rt::literals;

namespace {

constexpr int roomCount = 6;
constexpr double roomHeight = rt::Stage::area.height;
/// Where a room's pictures hang, in reading order.
constexpr std::array<rt::Point, 4> hooks{{{142.75, 114.9}, {500.25, 114.9}, {142.75, 324.85}, {500.25, 324.85}}};
constexpr int picturesPerRoom = hooks.size();

} // namespace

GalleryRooms::GalleryRooms(const std::vector<GalleryPicture>& pictures, rt::ClipPtr controls)
    : controls_(std::move(controls)) {
    // This runs on across the rooms, so 24 pictures are needed; with fewer, at throws.
    std::size_t next = 0;
    for (int number = 1; number <= roomCount; ++number) {
        const auto room = std::make_shared<rt::Container>();
        room->name = "image";
        room->setY(roomHeight * (number - 1));
        room->addChild(rt::makeClip(fmt::format("GalleryRoom{}", number)));
        for (const rt::Point hook : hooks) {
            const auto& picture = pictures.at(next++).clip();
            picture->setPosition(hook);
            room->addChild(picture);
        }
        strip_->addChild(room);
    }
}

void GalleryRooms::attachButtons() {
    detachButtons();
    attachArrows();
    for (int room = 1; room <= roomCount; ++room) {
        roomButton(room)->on(rt::Mouse::down).connect(buttons_, [this, room] { slideTo(room); });
    }
}

void GalleryRooms::detachButtons() {
    buttons_.end();
    arrows_.end();
}

void GalleryRooms::showPicture(int number) {
    // Integer division groups by four: pictures 1 to 4 give room 1, and picture 5 gives (5 - 1) /
    // 4 + 1 = 2.
    slideTo((number - 1) / picturesPerRoom + 1);
}

void GalleryRooms::attachArrows() {
    arrows_.end();
    controls_->clip("leftMc")->on(rt::Mouse::down).connect(arrows_, [this] { step(-1); });
    controls_->clip("rightMc")->on(rt::Mouse::down).connect(arrows_, [this] { step(1); });
}

void GalleryRooms::step(int direction) {
    const int room = room_ + direction;
    if (room < 1 || room > roomCount) {
        rt::trace("идти некуда");
        return;
    }
    // Silences the arrows until the slide ends, so that quick presses can't skip rooms; slideTo
    // attaches them again on completion.
    arrows_.end();
    slideTo(room);
}

void GalleryRooms::slideTo(int room) {
    room_ = room;
    controls_->clip("navigation")->setPosition(roomButton(room)->position());
    // Lasting, or a level that is torn down meanwhile would leave the strip stuck between two rooms.
    rt::tween(*strip_, {.y = -roomHeight * (room - 1)}, {.time = 1_s, .ease = rt::easeInBack})
        .lasting()
        .then(buttons_, [this] { attachArrows(); });
}

rt::ClipPtr GalleryRooms::roomButton(int room) const {
    return controls_->clip(fmt::format("button{}", room));
}

} // namespace game
