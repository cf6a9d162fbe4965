/*
 * Opens and shuts one door and shows hints, all in answer to handlers published by name in init.
 * Both door handlers go through moveDoor and differ only in target and sound.
 */
#include "game/levels/special/Script.h"
#include "game/levels/special/parts/Hints.h"

namespace game {
namespace {

constexpr rt::Point doorOpen{255.1, 372.25};
constexpr rt::Point doorShut{256.3, 261.8};

/// Level 3: the hero sets out to the left and must be turned round; a button opens a door that shuts as he comes near.
class SpecialLevelSpace_Third : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        // The place given is his body's own, so this call is not meant to shift him.
        zorvo->moveAndTurnInLove(zorvoBody->pixelPosition());
        makeTransparent(*this, {"hint_Tutorial2", "arrowHint_Star1", "arrowHint_Star2", "arrowHint_Star3"});
        // Only the clip is ever tweened; the door's body has to follow it to block the way where
        // the door is seen.
        addObjectFollower(door, body("doorBody"), true, "bodyMove");
        localise(*this, {"hint_Tutorial2"});

        publish("onZorvoSpeedHintTrigger", [this] { onZorvoSpeedHintTrigger(); });
        publish("openDoorButton", [this] { openDoorButton(); });
        publish("onZorvoCloseDoorHintTrigger", [this] { onZorvoCloseDoorHintTrigger(); });
        publish("onZorvo3StarTrigger", [this] { onZorvo3StarTrigger(); });
    }

private:
    void onZorvoSpeedHintTrigger() { showMc(clip("hint_Tutorial2")); }

    void openDoorButton() { moveDoor(doorOpen, "SndDoorRight"); }

    void onZorvoCloseDoorHintTrigger() { moveDoor(doorShut, "SndDoorLeft"); }

    void onZorvo3StarTrigger() {}

    // Starts from wherever the door is, so it can be sent back halfway. Opening lowers it by
    // 110.45 pixels, with a slight shift in x, and either way takes 20 frames, however far there
    // is to go.
    void moveDoor(rt::Point place, std::string_view sound) {
        Sounds::playSound(sound);
        rt::tween(*door, {.x = place.x, .y = place.y}, {.time = 20_frames, .ease = rt::linear});
    }

    const rt::ClipPtr door = clip("doorMc");
};

const RegisterScript<SpecialLevelSpace_Third> registered("SpecialLevelSpace_Third");

} // namespace
} // namespace game
