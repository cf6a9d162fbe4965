/*
 * Drives a magnet crane and a door that rises in front of a star, and lets the player open the
 * crane's box to get the second star. The crane is a part with its own init and update, which this
 * class must call from its own. The boxed star is shown by a clip inside the box, while the star
 * object itself is made in init.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/MagnetCrane.h"

namespace game {
namespace {

constexpr rt::Vec springThrow{-5, 0};
constexpr double starDoorTop = -100;
constexpr rt::Duration boxStaysOpen = 40_frames;

/// Level 21: the crane's box is a weight for the buttons, a partner for the teleports and a chest for a star.
class SpecialLevelSpace_Teleport2 : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        toTheDeep({clip("mask1"), clip("underDoor"), clip("star1"), doorStar, clip("fullMagnetoMc"), boxMc});
        crane.init();
        addSpring(*this, {.velocity = springThrow});

        makeInviting(*this, boxDoors);
        onPress(boxDoors, [this] { openBox(); });
        star2 = level->make<QX_Star>(*level, star2anim);
        star2->name = "star2";
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        crane.update();
        // Rises one pixel an update while the button is held and stays put when it is let go. The
        // last step may pass the limit: -99.5 becomes -100.5.
        if (button3.isPressed && doorStar->y() > starDoorTop) {
            rt::trace("{}", doorStar->y());
            doorStar->setY(doorStar->y() - 1);
        }
    }

    void onStar2Collected() override {
        rt::trace("star tsarat");
        star2anim->removeFromParent();
        // The box may have been carried anywhere by then, so the star takes the box's position at
        // the moment of collection.
        star2->posX = boxMc->x();
        star2->posY = boxMc->y();
        after(boxStaysOpen, [this] {
            playDoorSound();
            boxDoors->gotoAndPlay("close");
        });
    }

private:
    static void playDoorSound() { Sounds::playSound("SndSpace_DoorOpeningShort", 0.8); }

    void openBox() {
        playDoorSound();
        boxDoors->gotoAndPlay(1);
        boxDoors->filters.clear();
        // Lets the box be opened only once; nothing in this class enables the doors again.
        disableMc(boxDoors);
    }

    // Receives this object before the fields below are initialised, so anything that needs them
    // has to wait for crane.init().
    MagnetCrane crane{*this};
    const rt::ClipPtr boxMc = clip("boxMc");
    const rt::ClipPtr boxDoors = boxMc->clip("doors");
    const rt::ClipPtr star2anim = boxMc->clip("star2anim");
    const rt::ClipPtr doorStar = clip("doorStar");
    const QX_TreadButton& button3 = device<QX_TreadButton>("button3");
    // Empty until init makes the star.
    std::shared_ptr<QX_Star> star2;
};

const RegisterScript<SpecialLevelSpace_Teleport2> registered("SpecialLevelSpace_Teleport2");

} // namespace
} // namespace game
