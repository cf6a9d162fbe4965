#include "game/levels/special/Script.h"

namespace game {
namespace {

constexpr rt::Vec heroToss{2, -1.3};
/// A balloon's scale under the pointer, and after the pointer has left.
constexpr double OVER = 0.7;
constexpr double OUT = 0.66;

/// Level 7: two angry aliens, and two force fields to hang them in. One star is behind a door, one in a balloon.
class SpecialLevelSpace_2ForceFieldsForAngryAliens : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        tossHero(*this, heroToss);
        toTheDeep({clip("alienAngry1"), clip("alienAngry2"), zorvo, clip("startTube"), clip("finishTube")});

        door1->gotoAndStop(1);
        star1.unvisibleMc();
        once([this] { return button.isPressed; }, [this] { openDoor(); });

        addSwellingBalloon(clip("baloonMc1"));
        addSwellingBalloon(clip("baloonMc2"), "star2");
        addSwellingBalloon(clip("baloonMc3"));
    }

private:
    void openDoor() {
        door1->gotoAndPlay(1);
        star1.visibleMc();
    }

    void addSwellingBalloon(const rt::ClipPtr& balloon, std::string frees = "") {
        addBalloon(*this, balloon, std::move(frees));
        on(balloon, rt::Mouse::over, [balloon] { balloon->setScale(OVER); });
        on(balloon, rt::Mouse::out, [balloon] { balloon->setScale(OUT); });
    }

    const rt::ClipPtr door1 = clip("door1");
    QX_TreadButton& button = device<QX_TreadButton>("button1");
    QX_Star& star1 = star("star1");
};

const RegisterScript<SpecialLevelSpace_2ForceFieldsForAngryAliens>
    registered("SpecialLevelSpace_2ForceFieldsForAngryAliens");

} // namespace
} // namespace game
