/*
 * Sets up two patrols, two draggable platforms, a slider that carries a star, and a door prop that
 * frees the same star. Two conditions are watched from the start: both floor buttons down opens
 * the way to the second star, and the first platform reaching a detector hides the arrow hint.
 * Each update then moves the hero along with whichever platform is being dragged.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Rect upperTrack{170.45, 74.7, 339.15, 0};
constexpr rt::Rect lowerTrack{284, 418.2, 130.8, 0};
// Zero height keeps the slider on one horizontal line: x runs from 54.25 to 54.25 + 96.5 = 150.75,
// and y stays at 427.85.
constexpr rt::Rect dragButRectangle{54.25, 427.85, 96.5, 0};

/// Level 15: two ferries, on the floor and on the ceiling, carry the hero past two patrols while they are dragged.
class SpecialLevelSpace_2FlyingAngryAliens : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        addShuttleAlien(*this, "alien1", {.farEnd = "alien1PosEnd", .time = 120_frames, .delay = 60_frames});
        addShuttleAlien(*this, "alien2", {.farEnd = "alien2PosEnd", .time = 120_frames, .delay = 60_frames});
        platform1.path = upperTrack;
        platform2.path = lowerTrack;

        addSlider();
        addOneShotProp(*this, dynamicDoor,
                       {.sound = "SndSpace_RockFalling",
                        .volume = 0.4,
                        .from = "treeClick",
                        .frees = "star1",
                        .highlighted = true});

        star("star2").disableMc();
        // Both buttons must be down at the same check; pressing one after leaving the other is not
        // enough.
        once([this] { return button1.isPressed && button2.isPressed; }, [this] { openStarDoor(); });
        once([this] { return checkHitTwoBodies(arrowHintDetector, platformBody1); }, [this] { hideHint(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        if (platform1.isDrag) carryHero(*this, platform1);
        if (platform2.isDrag) carryHero(*this, platform2);
    }

private:
    /// Star 1 moves with the slider, and stays where it is left.
    void addSlider() {
        makeInviting(*this, dragBut);
        // The slider leads and the star follows in position only, at the offset that they have
        // now.
        addObjectFollower(dragBut, star1.mc, false, "star1Drag");
        disableMc(clip("starMask"));

        onPress(dragBut, [this] {
            star1Drag = true;
            startUpdateObjectFollower("star1Drag");
            dragBut->startDrag(dragButRectangle);
        });
        onRelease([this] {
            // A release can also end a press made elsewhere, so the flag tells whether the star
            // was being dragged.
            if (star1Drag) stopUpdateObjectFollower("star1Drag");
            star1Drag = false;
            dragBut->stopDrag();
        });
    }

    void openStarDoor() {
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        Sounds::playSound("SndDoorRight");
        // The star has been disabled since `init`, and this is what makes it available.
        star("star2").enableMc();
        clip("doorMc")->gotoAndPlay(1);
    }

    void hideHint() {
        rt::trace("hide");
        hideMc(arrowHint);
    }

    // These fields are looked up by name during construction, so they are ready when `init` runs.
    QX_Platform& platform1 = device<QX_Platform>("dragPlatform1");
    QX_Platform& platform2 = device<QX_Platform>("dragPlatform2");
    const QX_TreadButton& button1 = device<QX_TreadButton>("button1");
    const QX_TreadButton& button2 = device<QX_TreadButton>("button2");
    const Body arrowHintDetector = body("arrowHintDetector");
    const Body platformBody1 = body("platformBody1");
    QX_Star& star1 = star("star1");
    const rt::ClipPtr dynamicDoor = clip("dynamicDoor");
    const rt::ClipPtr arrowHint = clip("arrowHint");
    const rt::ClipPtr dragBut = clip("dragBut");
    bool star1Drag = false;
};

const RegisterScript<SpecialLevelSpace_2FlyingAngryAliens> registered("SpecialLevelSpace_2FlyingAngryAliens");

} // namespace
} // namespace game
