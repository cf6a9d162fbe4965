/*
 * Each update casts four rays from the gun, ends each at a body it meets or at full length, and
 * paints them as glowing lines with a spark at every tip. The lever's published callback turns the
 * gun and copies its rotation into rotationAngle, which the next update's rays read. The two stars
 * that init disables are enabled again by the star door's callback and by the first press on the
 * ice. castBeam goes by bodyType, so retagging a body is enough to let the beams through it.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Debris.h"
#include "runtime/display/Shape.h"

#include <array>
#include <cmath>

namespace game {
namespace {

/// Degrees for each move of the lever, however large the move.
constexpr double ROTATE_SPEED = 1;
constexpr std::size_t beamCount = 4;
constexpr double rightAngle = 90;
constexpr double beamReach = 1000;
constexpr rt::Pen beamPen{.line = rt::Color::rgb(0xFF0000), .lineWidth = 3};
// Widest and faintest first, because drawBeams lays them down in this order and puts the solid
// core, 3 wide, on top.
constexpr std::array haloPens{rt::Pen{.line = rt::Color::rgb(0xFF4A5E, 0.16), .lineWidth = 15},
                              rt::Pen{.line = rt::Color::rgb(0xFF8A96, 0.4), .lineWidth = 7}};
constexpr double coverDownY = 525;

/// What a beam meets first.
struct NearestHit {
    bool m_hit = false;
    rt::Vec m_point{};
    Body m_body{};
};

/// A quarter of the block of ice, and how it flies off.
struct IcePiece {
    std::string_view picture;
    std::string_view body;
    rt::Vec velocity;
};

// Positive y is down, so part1 to part3 start upwards to the left, nearly straight up and to the
// right, while part4 goes right and slightly down.
constexpr std::array icePieces{
    IcePiece{"part1", "part1Body", {-1, -0.4}},
    IcePiece{"part2", "part2Body", {-0.4, -1}},
    IcePiece{"part3", "part3Body", {1, -1}},
    IcePiece{"part4", "part4Body", {1, 0.4}},
};

/// Level 23: a gun casts a cross of beams, which the player turns with a lever. Each ends at the first body it meets.
class SpecialLevelSpace_XLaser : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        star1.disableMc();
        star3.disableMc();
        makeInviting(*this, partMc);
        // Taking the gun's own index puts the shape just beneath the gun. The sparks take that
        // index afterwards, so they lie above the beams and still under the gun.
        level->addChildAt(animMc, level->childIndex(*gun));
        toTheDeepUnder(clip("exitMc"), animMc);
        for (rt::ClipPtr& spark : sparks) {
            spark = rt::makeClip("ReactorSparks");
            level->addChildAt(spark, level->childIndex(*gun));
        }
        onFirstPress(partMc, [this] { icePartMouseDown(); });
        for (const IcePiece& piece : icePieces) {
            const Body pieceBody = body(piece.body);
            onceTouching(pieceBody, body("endFlyPart"), [this, pieceBody] { level->m_world->destroyBody(pieceBody); });
        }

        publish("updateRotator", [this](double delta) { updateRotator(delta); });
        publish("onDoorStarOpen", [this] { onDoorStarOpen(); });
        publish("onDeleteCompDoor2", [this] { onDeleteCompDoor2(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        BeamEnds ends;
        for (std::size_t beam = 0; beam < beamCount; ++beam) {
            // With the gun at 30 degrees the beams leave at 30, 120, 210 and 300.
            ends.at(beam) = castBeam(rotationAngle + static_cast<double>(beam) * rightAngle);
        }
        drawBeams(ends);
    }

private:
    using BeamEnds = std::array<rt::Point, beamCount>;

    rt::Point getFinalPoint(double degrees, double length) const {
        const double angle = rt::toRadians(degrees);
        return startRaycastPoint + rt::Point{std::cos(angle), std::sin(angle)} * length;
    }

    rt::Point getRaycastFinalPoint(double degrees) const { return getFinalPoint(degrees, beamReach); }

    /// Gives the point at which the beam ends, and kills the hero if it ends on him.
    rt::Point castBeam(double degrees) {
        const rt::Point farEnd = getRaycastFinalPoint(degrees);
        NearestHit nearest;
        level->m_world->rayCast(toMetres(startRaycastPoint), toMetres(farEnd), [&](const rt::RayHit& hit) {
            const Body met = hit.body.as<PhysicsBodyExtension>();
            // A transparent body is passed over without being recorded, so it neither stops the
            // beam nor dies of it.
            if (met->bodyType == tags::transparent) return 1.0;
            nearest = {.m_hit = true, .m_point = hit.point, .m_body = met};
            return hit.fraction;
        });
        if (!nearest.m_hit) return farEnd;
        if (nearest.m_body == zorvoBody) {
            zorvo->showAnim(Zorvo::Anim::yellowKill);
            // Once he is transparent the beams pass through him, so the kill animation is not
            // started again by the next beam or the next update.
            zorvoBody->bodyType = tags::transparent;
        }
        return toPixels(nearest.m_point);
    }

    /// The beams span most of the stage, so a cross that stands still is not painted again.
    void drawBeams(const BeamEnds& ends) {
        if (ends == drawnEnds) return;
        drawnEnds = ends;
        animMc->clear();
        for (std::size_t beam = 0; beam < beamCount; ++beam) {
            for (const rt::Pen& pen : haloPens) animMc->drawLine(startRaycastPoint, ends.at(beam), pen);
            animMc->drawLine(startRaycastPoint, ends.at(beam), beamPen);
            sparks.at(beam)->setPosition(ends.at(beam));
        }
    }

    void updateRotator(double delta) {
        // A delta of 7.5 turns the gun by 1 degree and one of -0.2 by -1. Zero needs the test,
        // because copysign would still give it a full degree, taken from the sign of the zero.
        if (delta != 0) gun->setRotation(gun->rotation() + std::copysign(ROTATE_SPEED, delta));
        rotationAngle = gun->rotation();
    }

    void onDoorStarOpen() {
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        Sounds::playSound("SndDoorRight");
        rt::tween(*doorStar, {.y = coverDownY}, {.time = 20_frames, .ease = rt::linear});
        star1.enableMc();
    }

    // The body stays in the world; castBeam merely stops counting it as a hit.
    void onDeleteCompDoor2() { body("componenDoor1_body")->bodyType = tags::transparent; }

    void icePartMouseDown() {
        Sounds::playSound("SndSpace_RockFalling", 0.5);
        disableMc(partMc);
        partMc->handCursor = false;
        moveMcTo(partMc, {0, 0});
        for (const IcePiece& piece : icePieces) {
            const Body pieceBody = body(piece.body);
            pieceBody->userData = partMc->clip(piece.picture);
            knockLoose(pieceBody, piece.velocity);
        }
        star3.enableMc();
        // The flying pictures are clips inside partMc, so hiding it takes all four away together.
        after(40_frames, [this] { hideMc(partMc); });
    }

    const rt::ClipPtr gun = clip("lazerGunMc");
    const rt::ClipPtr doorStar = clip("doorStar");
    const rt::ClipPtr partMc = clip("partMc");
    QX_Star& star1 = star("star1");
    QX_Star& star3 = star("star3");
    // Initialised from gun, as rotationAngle is, so both must stay declared after it. It is read
    // once, because the gun is turned here but not moved.
    const rt::Point startRaycastPoint = gun->position();
    double rotationAngle = gun->rotation();
    const std::shared_ptr<rt::Shape> animMc = std::make_shared<rt::Shape>();
    std::array<rt::ClipPtr, beamCount> sparks;
    BeamEnds drawnEnds{};
};

const RegisterScript<SpecialLevelSpace_XLaser> registered("SpecialLevelSpace_XLaser");

} // namespace
} // namespace game
