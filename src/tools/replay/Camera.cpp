/*
 * Draws the stage to a PNG or into a bitmap, with the hero's path and the physics outlines laid
 * over it. `follow` gathers footprints frame by frame. `shoot` and `snapshot` build the marks
 * anew, put them on the stage for one picture and take them off again, so that they do not stay in
 * the running game.
 */
#include "tools/replay/Camera.h"

#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tools/replay/ReplayPlayer.h"

namespace tools {
namespace {

constexpr rt::Color white = rt::Color::rgb(0xFFFFFF);
constexpr rt::Color plateColor = rt::Color::rgb(0x000000, 0.7);
constexpr rt::Color pathColor = rt::Color::rgb(0xFFE600);
constexpr rt::Color inputColor = rt::Color::rgb(0xFF2D55);

constexpr int framesBetweenDots = 10;
constexpr int framesBetweenTags = 50;
constexpr double tagSize = 8;
constexpr rt::Point tagOffset{-10, -17};
/// Where the hero stands still, only the first of the tags that would cover each other is shown.
constexpr rt::Rect tagRoom{-24, -12, 48, 24};

} // namespace

void Camera::follow(int frame, bool hasInput) {
    const game::GameLevel* level = runningLevel();
    if (!level) {
        // With no level running the footprints are dropped, so the next level starts with an empty
        // path.
        path_.clear();
    } else if (options_.showsPath && level->zorvo->body) {
        path_.push_back({frame, level->zorvo->body->pixelPosition(), hasInput});
    }
}

void Camera::shoot(const std::filesystem::path& png) {
    // Made at the first shot and kept for later ones.
    if (!renderer_) renderer_.emplace(options_.scale);
    const auto marks = addMarksToStage();
    renderer_->draw(rt::engine().stage());
    marks->removeFromParent();
    renderer_->savePng(png);
}

rt::DisplayObjectPtr Camera::snapshot() const {
    const auto marks = addMarksToStage();
    auto bitmap = std::make_shared<rt::Bitmap>(rt::engine().stage(), rt::Stage::area);
    marks->removeFromParent();
    return bitmap;
}

rt::ContainerPtr Camera::addMarksToStage() const {
    auto marks = std::make_shared<rt::Container>();
    // Added last, to lie over what is on the stage already. The caller removes the container,
    // which is empty when no level runs.
    rt::engine().stage().addChild(marks);
    const game::GameLevel* level = runningLevel();
    if (!level) return marks;

    // Puts the container's origin on the level's, so that body positions in pixels can be drawn as
    // they are.
    marks->setPosition(level->localToStage({}));
    if (options_.showsPhysics) {
        const auto outlines = std::make_shared<rt::Shape>();
        level->m_world->debugDraw(*outlines, game::pixelsPerMetre);
        marks->addChild(outlines);
    }
    // The path needs no check of its option here, since `follow` records nothing without it.
    if (!path_.empty()) drawPath(*marks);
    return marks;
}

void Camera::drawPath(rt::Container& marks) const {
    const auto trail = std::make_shared<rt::Shape>();
    marks.addChild(trail);
    std::vector<rt::Point> points;
    for (const Footprint& footprint : path_) points.push_back(footprint.position);
    // The wide dark line goes first and leaves an edge of (3 - 1.2) / 2 = 0.9 on either side of
    // the bright one.
    trail->drawPolyline(points, {.line = plateColor, .lineWidth = 3});
    trail->drawPolyline(points, {.line = pathColor, .lineWidth = 1.2});

    std::vector<rt::Point> tagged;
    for (const auto& [frame, position, hasInput] : path_) {
        if (frame % framesBetweenDots == 0) trail->drawCircle(position, 1.6, {.fill = pathColor});
        if (hasInput) trail->drawCircle(position, 3.5, {.fill = inputColor, .line = white});
        // A frame with input asks for a tag whatever its number, others only at multiples of 50.
        if (!hasInput && frame % framesBetweenTags != 0) continue;

        const rt::Point corner = position + tagOffset;
        // Only tags already shown count: a corner 20 to the right of one gets no tag, a corner 30
        // to the right does.
        if (std::ranges::any_of(tagged, [&](rt::Point other) { return tagRoom.contains(corner - other); })) continue;
        tagged.push_back(corner);
        if (!hasInput) trail->drawCircle(position, 2, {.fill = white});
        const auto tag = makeTag(std::to_string(frame), tagSize);
        tag->setPosition(corner);
        marks.addChild(tag);
    }
}

rt::DisplayObjectPtr makeTag(const std::string& text, double size) {
    const auto field =
        std::make_shared<rt::TextField>(1, 1, rt::TextFormat{.font = "_sans", .size = size, .color = white});
    field->setText(text);
    const double margins = 2 * rt::TextField::gutter;
    // The size can be measured only once the text is set; the gutter is needed on both sides.
    field->setSize(field->textWidth() + margins, field->textHeight() + margins);

    const auto plate = std::make_shared<rt::Shape>();
    plate->drawRect(field->localBounds(), {.fill = plateColor});
    auto tag = std::make_shared<rt::Container>();
    // The plate goes in before the field, or it would cover the text.
    tag->addChild(plate);
    tag->addChild(field);
    return tag;
}

} // namespace tools
