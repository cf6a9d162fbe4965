/*
 * Builds a level from the children of a layout clip in two stages. Reading a marker creates bodies
 * and devices at once, but only collects joints, pictures and depth requests. Joints follow when
 * the bodies they connect exist, then the pictures are put on the level, and depths come last
 * because adding children shifts the indices. The collecting lists are not emptied, so a parser
 * cannot be used for a second layout.
 */
#include "game/general/LevelsParser.h"

#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "game/markup/Bodies.h"
#include "game/markup/Joints.h"
#include "runtime/display/Bitmap.h"

namespace game {
namespace {

// Means that no depth was asked for: a joint's placeholder then aims at `placeholderDepth`, and
// any other object goes to the top.
constexpr int noDepth = -1;
constexpr int placeholderDepth = 9;

} // namespace

void LevelsParser::parseLevel(const std::string& layoutName) {
    const rt::ClipPtr layout = rt::makeClip(layoutName);
    // A copy is walked because reading a marker can move children out of the layout. Each marker
    // has its own guard, so a bad one is skipped and the rest are still read.
    for (const auto& child : std::vector(layout->children())) {
        // A rotation lever may have taken this child in meanwhile.
        if (child->parent() == layout.get()) rt::guarded("", [&] { read(Marker(child, *layout)); });
    }
    createJoints();
    placePictures();
    applyDepths();
    rt::trace("Закончили парсить");
}

// The first matching branch takes the marker, and plain pictures are tested last. A marker that
// fits none is dropped without a report.
void LevelsParser::read(const Marker& marker) {
    if (marker.isA("zBox") || marker.isA("zCircle")) {
        markup::createStandardBody(*level_.m_world, marker);
    } else if (marker.isA("zPolyShape")) {
        markup::createCompoundBody(*level_.m_world, marker);
    } else if (marker.isA("zZorvo")) {
        level_.zorvo->initPosition(marker.object->position());
    } else if (readControl(marker) || readDevice(marker)) {
        return;
    } else if (marker.isA("zDeepMc")) {
        depthRequests_.push_back({marker.named<rt::DisplayObject>("mc"), marker.wholeNumber("deep")});
    } else if (marker.isA("zDistanceJoint")) {
        distanceJoints_.push_back(marker);
    } else if (marker.isA("zRevoluteJoint")) {
        revoluteJoints_.push_back(marker);
    } else if (marker.isPicture()) {
        pictures_.push_back(marker.object);
    }
}

void LevelsParser::createJoints() {
    for (const Marker& marker : revoluteJoints_) {
        rt::guarded("", [&] { markup::createRevoluteJoint(*level_.m_world, marker); });
    }
    for (const int depth : markup::createDistanceJoints(*level_.m_world, distanceJoints_)) {
        // The empty clip goes into both lists: `pictures_` gets it onto the level, and
        // `placeholders_` remembers the depth to move it to. This must therefore happen before
        // `placePictures`.
        placeholders_.push_back({pictures_.emplace_back(std::make_shared<rt::Clip>()), depth});
    }
}

void LevelsParser::placePictures() {
    int index = 0;
    for (const auto& picture : pictures_) {
        // Pictures keep the order in which they were collected, with the background slipped
        // beneath. For a, backgroundMc, b: a is put at 0, the background at 0 pushes a to 1, and b
        // goes to 2.
        level_.addChildAt(picture, picture->name == "backgroundMc" ? 0 : index);
        ++index;
        if (const Marker marker(picture, level_); marker.isA(level_.levelName)) {
            replaceByRaster(*marker.clip);
        } else if (picture->name.starts_with("forceButton")) {
            level_.addChild(picture);
        }
    }
}

void LevelsParser::replaceByRaster(const rt::Clip& clip) {
    rt::trace("Растрируемый клип {}", clip.className());
    const rt::Rect bounds = clip.localBounds();
    const auto firstFrame = std::make_shared<rt::Bitmap>(clip, bounds);
    // The bitmap starts at its own top left corner, so it is shifted by the bounds to keep the
    // clip's origin in place. Bounds that begin at x = -50 put it at -50 within the actor.
    firstFrame->setPosition({bounds.x, bounds.y});

    const auto actor = std::make_shared<rt::Container>();
    actor->addChild(firstFrame);
    actor->name = clip.name;
    actor->animateTo(clip.pose());
    actor->setMouseInput(false);
    // Inserting at the clip's index pushes the clip up by one, and removing it closes the gap, so
    // the actor ends at the same depth and the other pictures keep theirs.
    level_.addChildAt(actor, level_.childIndex(clip));
    level_.removeChild(clip);
}

void LevelsParser::applyDepths() {
    const int top = level_.numChildren() - 1;
    for (const auto& [placeholder, depth] : placeholders_) {
        // A depth at or beyond the top is brought down to two below it. With 20 children `top` is
        // 19, so a depth of 25 becomes 17, while a depth of 12 is used as it is.
        const int target = depth == noDepth ? placeholderDepth : depth;
        level_.setChildIndex(*placeholder, target >= top ? top - 2 : target);
    }
    // Runs after the placeholders, so these requests have the last word. Objects that were not
    // found, or that sit inside another container, are passed over because they have no index on
    // the level.
    for (const auto& [object, depth] : depthRequests_) {
        if (object && object->parent() == &level_) level_.setChildIndex(*object, depth == noDepth ? top : depth);
    }
}

} // namespace game
