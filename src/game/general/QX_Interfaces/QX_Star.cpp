/*
 * Turns a press on a star into a counted star and a short flight to the panel. collect counts the
 * star, takes the placed clip off the level and launches a copy, which rises, flies to its slot
 * and shrinks away, each stage started by the end of the one before. A trail piece is dropped on
 * every engine tick from the launch until the slot is reached. Scrolling levels use
 * setStarOnScrollLevel instead, which counts and updates the panel without the flight.
 */
#include "game/general/QX_Interfaces/QX_Star.h"

#include "game/general/GameData.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/general/sounds/Sounds.h"
#include "game/levels/BasicSpecialLevel.h"
#include "runtime/Engine.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tweens.h"

namespace game {

using namespace rt::literals;

namespace {

constexpr double hitRadius = 40;
constexpr double scrollingHitRadius = 60;
constexpr double copyScale = 0.7;
constexpr rt::GlowFilter copyOutline{rt::Color::rgb(0x000000), 2, 2, 3, 2};
constexpr rt::Point burstOffset{-35, -35};
constexpr int trailSpread = 15;
constexpr double riseHeight = 20;
constexpr double riseTurn = 40;

rt::Point slotOf(int number) {
    // Number 1 goes to x 235.2 and 2 to 275.15; any other number shares the third slot at 313.9.
    return {number == 1 ? 235.2 : number == 2 ? 275.15 : 313.9, 497.75};
}

/// Shows a clip that takes itself away once it has played.
void playOnce(std::string_view symbol, rt::Point position, rt::Container& parent) {
    const rt::ClipPtr effect = rt::makeClip(symbol);
    effect->setPosition(position);
    // Frames count from 0 here, so the last one is totalFrames() - 1. The script captures a
    // reference, since a shared pointer held by the clip's own script could keep the clip alive.
    effect->addFrameScript(effect->totalFrames() - 1, effect->scope(), [&clip = *effect] { clip.removeFromParent(); });
    parent.addChild(effect);
}

} // namespace

QX_Star::QX_Star(GameLevel& level, rt::ClipPtr clip)
    : Device(level), mc(std::move(clip)), posX(mc->x()), posY(mc->y()) {
    setHitDisc(hitRadius);
    mc->mouseChildren = false;
    mc->handCursor = true;
    mc->on(rt::Mouse::down).connect(press_, this, &QX_Star::collect);
}

void QX_Star::takeMouse(bool takes) {
    mc->setMouseInput(takes);
    mc->handCursor = takes;
}

void QX_Star::setHitDisc(double radius) {
    // The old disc goes first, so that a new radius replaces it and doesn't add to it.
    if (hitDisc_) hitDisc_->removeFromParent();
    const auto disc = std::make_shared<rt::Shape>();
    disc->name = "circle";
    disc->drawCircle({}, radius, {.fill = rt::Color::rgb(0xFFCC00, 0)});
    mc->addChild(hitDisc_ = disc);
}

void QX_Star::starForLevelRocketFly() {
    press_.end();
    setHitDisc(scrollingHitRadius);
}

void QX_Star::setStarOnScrollLevel() {
    count();
    level.panelMenu->showStarInPanelAnim(number_);
}

void QX_Star::count() {
    isCollected = true;
    rt::guarded("", [this] { level.specialLevel->onStarCollected(name); });
    // The counter is shared by the level's stars, and the increment comes first: with two already
    // collected, this star becomes number 3. The number later picks both the sound and the slot.
    number_ = ++PanelMenu::starScore;
    if (number_ <= GameData::starsPerLevel) Sounds::playSound("SndSpace_star" + std::to_string(number_));
}

void QX_Star::collect() {
    if (!level.panelMenu) return;
    // Ended before anything else happens, so a second press can't count the same star twice.
    press_.end();
    level.panelMenu->starSprite->addChild(trail_);
    // Read before count, because the script's hook runs in there and may change them; launchCopy
    // starts from whatever they hold afterwards.
    posX = mc->x();
    posY = mc->y();
    const double rotation = mc->rotation();
    count();
    mc->mouseChildren = false;
    mc->handCursor = false;
    if (mc->parent() == &level) {
        level.removeChild(*mc);
    } else if (level.findChild(name)) {
        rt::trace("The level's '{}' is not the star that was collected", name);
    }
    launchCopy(rotation);
}

void QX_Star::launchCopy(double rotation) {
    // From here mc is the copy, so the rotation of the placed clip had to be read beforehand and
    // passed in.
    mc = rt::makeClip("zStar");
    mc->setRotation(rotation);
    mc->filters = {copyOutline};
    mc->setScale(copyScale);
    mc->setPosition({posX, posY});
    mc->setMouseInput(false);
    playOnce("StarBoomMc", mc->position() + burstOffset, *level.panelMenu->starSprite);
    level.panelMenu->addChild(mc);

    rt::engine().tick.connect(trailing_, this, &QX_Star::dropTrailPiece);
    // The copy climbs 20 pixels while turning 40 degrees. With 20 frames here, 25 for the flight
    // and 10 for the shrinking, the whole show lasts 55 frames.
    rt::tween(*mc, {.y = posY - riseHeight, .rotation = rotation + riseTurn}, {.time = 20_frames, .ease = rt::linear})
        .then(listeners, [this] { flyToSlot(); });
}

void QX_Star::dropTrailPiece() {
    const double x = rt::engine().random().between(-trailSpread, trailSpread);
    const double y = rt::engine().random().between(-trailSpread, trailSpread);
    playOnce("starSnake", mc->position() + rt::Point{x, y}, *trail_);
}

void QX_Star::flyToSlot() {
    const rt::Point slot = slotOf(number_);
    rt::tween(*mc, {.x = slot.x, .y = slot.y, .rotation = 360}, {.time = 25_frames, .ease = rt::linear})
        .then(listeners, [this] { settle(); });
}

void QX_Star::settle() {
    level.panelMenu->showStarInPanelAnim(number_);
    // The trail stops on arrival; otherwise pieces would keep falling around the slot while the
    // copy shrinks.
    trailing_.end();
    rt::tween(*mc, {.scaleX = 0, .scaleY = 0}, {.time = 10_frames, .ease = rt::linear}).then(listeners, [this] {
        mc->removeFromParent();
    });
}

void QX_Star::removeListeners() {
    press_.end();
    trailing_.end();
}

} // namespace game
