/*
 * Holds dynamic bodies that enter a round sensor for as long as the field is switched on. A press
 * flips isActive_; while it is set, the per-frame update pins each touching body that has no joint
 * yet and aims a lightning clip at it. Switching off destroys the joints and hides the lightning.
 * pins_ records every held body with its two joints, so releaseAll can undo exactly what pin made.
 */
#include "game/general/QX_Mechanism/QX_ForceField.h"

#include "game/general/sounds/Sounds.h"
#include "game/levels/GameLevel.h"
#include "game/utils/zRigixUtilities.h"

#include <cmath>

namespace game {
namespace {

constexpr double fieldDiameter = 100;
constexpr rt::Vec pinOffset{0.2, 0.2};
constexpr int switchingOnFrame = 2;
constexpr int switchingOffFrame = 17;
/// The lightning is drawn pointing up.
constexpr double lightningTurn = 90;

} // namespace

QX_ForceField::QX_ForceField(GameLevel& level, rt::ClipPtr clip) : Device(level), mc(std::move(clip)) {
    mc->handCursor = true;
    mc->clip("button")->gotoAndStop(1);
    forceBody = zRigixUtilities::createStandardBodyFromObject(*level.m_world, {.position = mc->position(),
                                                                               .shapeForm = ShapeForm::circle,
                                                                               .width = fieldDiameter,
                                                                               .bodyType = tags::forceField,
                                                                               .isSensor = true,
                                                                               .density = 5,
                                                                               .friction = 0,
                                                                               .restitution = 0});
    // Nothing is pinned yet, so this only hides the two lightning clips.
    releaseAll();
    mc->on(rt::Mouse::down).connect(listeners, this, &QX_ForceField::toggle);
    everyFrame([this] { update(); });
}

void QX_ForceField::toggle() {
    isActive_ = !isActive_;
    Sounds::playSound("SndSpace_SouvenirTouch", 0.3);
    Sounds::playSound(isActive_ ? "SndSpace_Whoosh3" : "SndSpace_Whoosh3Revers", 0.5);
    mc->clip("button")->gotoAndStop(isActive_ ? 2 : 1);
    // Runs after isActive_ is cleared, so the next update can't pin the freed bodies again while
    // they still touch the sensor.
    if (!isActive_) releaseAll();
    mc->clip("forceMagneto")->gotoAndPlay(isActive_ ? switchingOnFrame : switchingOffFrame);
}

void QX_ForceField::update() {
    if (!isActive_) return;
    for (const auto& body : forceBody->touchingDynamic()) {
        rt::trace("-------------------------------------->> силовое поле соприкасается с динамическим телом");
        // Pinning gives a body joints, so this test also keeps a held body from being pinned again
        // on the next frame. Bodies jointed to something else are left alone.
        if (body->joints().empty()) pin(body);
    }
}

void QX_ForceField::pin(const Body& body) {
    using zRigixUtilities::createRevJointWithPos;
    rt::trace("-------------------------------------->> закрепляем тело");
    Sounds::playSound("SndSpace_elektro_zamikanie_7", 0.5);
    // The first body held gets tok; the second and any later ones share tok2, which then points at
    // the newest. The choice must come before push_back, which makes pins_ non-empty.
    const rt::ClipPtr lightning = mc->clip(pins_.empty() ? "tok" : "tok2");
    // One revolute joint would let the body swing around its anchor. A second at another point,
    // near the body itself, locks its angle to the field as well.
    pins_.push_back({body, createRevJointWithPos(level, forceBody->position() - pinOffset, forceBody, body),
                     createRevJointWithPos(level, body->position() - pinOffset, forceBody, body)});

    const rt::Point reach = body->pixelPosition() - mc->position();
    // Screen y grows downwards: a body straight above gives -90 + 90 = 0, the clip's drawn
    // direction, and one to the right gives 0 + 90 = 90.
    lightning->setRotation(rt::toDegrees(std::atan2(reach.y, reach.x)) + lightningTurn);
    lightning->visible = true;
}

void QX_ForceField::releaseAll() {
    mc->clip("tok")->visible = false;
    mc->clip("tok2")->visible = false;
    for (const auto& [body, atField, atBody] : pins_) {
        rt::trace("-------------------------------------->> Убираем револю джоинты");
        zRigixUtilities::destroyJoint(level, atBody);
        zRigixUtilities::destroyJoint(level, atField);
        // This lets it go from rest.
        body->setStatic();
        body->setDynamic();
    }
    // Forgets the destroyed joints, so they can't be destroyed twice, and lets the next catch
    // start with tok again.
    pins_.clear();
}

} // namespace game
