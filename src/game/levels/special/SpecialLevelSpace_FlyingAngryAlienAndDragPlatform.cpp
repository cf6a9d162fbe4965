/*
 * Sets up a level with a shuttling alien, a ferry and two covers that each free a star. The alien
 * pulls the first star, and the star pulls its bow, through two named followers that are cut when
 * that star is collected. Each frame the ferry carries the hero if he is hiding. A published
 * trigger switches on an orange beam that is invisible until then.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

// Given as x, y, width and height. The zero height makes the track a level line, from x 200.5 to
// 200.5 + 185.45 = 385.95.
constexpr rt::Rect ferryTrack{200.5, 365.7, 185.45, 0};

/// Level 12: a ferry carries the hero while he hides, under an alien that flies up and down with a star tied to it.
class SpecialLevelSpace_FlyingAngryAlienAndDragPlatform : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        const QX_AlienAngry& alien1 = addShuttleAlien(
            *this, "alien1",
            {.farEnd = "alien1PosEnd", .time = 100_frames, .delay = 84_frames, .kind = QX_AlienAngry::Axis::vertical});
        addObjectFollower(alien1.alienMc, star1.mc, true, "star1");
        // Second link of the chain: the bow follows the star, not the alien, so both links need a
        // name by which to cut them.
        addObjectFollower(star1.mc, bowMc, true, "bow");
        platform1.path = ferryTrack;

        addStarCover(planetWindowMc, "star2", "SndDoorRight", 1);
        addStarCover(bushMc, "star3", "SndSpace_LeafDrop", 0.3);

        orangeLazerMc->visible = false;
        publish("onShowOrangeLazer", [this] { onShowOrangeLazer(); });
    }

    void updateSpecialLevel() override {
        BasicSpecialLevel::updateSpecialLevel();
        // The flag is read afresh each frame, so the ferry stops carrying the hero as soon as he
        // leaves his shell.
        if (zorvo->isHide) carryHero(*this, platform1);
    }

    void onStar1Collected() override {
        // Both links are cut before the bow leaves the display list, so no follower goes on moving
        // a removed clip.
        stopUpdateObjectFollower("star1");
        stopUpdateObjectFollower("bow");
        bowMc->removeFromParent();
    }

private:
    void addStarCover(const rt::ClipPtr& cover, const char* starName, const char* sound, double volume) {
        addOneShotProp(
            *this, cover,
            {.sound = sound, .volume = volume, .frees = starName, .highlighted = true, .getsOutOfTheWay = true});
    }

    /// The beam kills from this frame on, a moment before it shows.
    void onShowOrangeLazer() {
        rt::trace(">>>>>>>>>onShowOrangeLazer");
        Sounds::playSound("SndSpace_L8_S2_laser_in", 0.5);
        // Alpha goes to 0 before the clip becomes visible. In the other order, or without this
        // line, the beam would appear at full strength before its fade-in.
        orangeLazerMc->setAlpha(0);
        orangeLazerMc->visible = true;
        showMc(orangeLazerMc, 16_frames, 8_frames);
        orangeLazerBody->bodyType = tags::yellowKill;
    }

    QX_Platform& platform1 = device<QX_Platform>("dragPlatform1");
    QX_Star& star1 = star("star1");
    const rt::ClipPtr planetWindowMc = clip("planetWindowMc");
    const rt::ClipPtr bushMc = clip("bushMc");
    const rt::ClipPtr bowMc = clip("bowMc");
    const rt::ClipPtr orangeLazerMc = clip("orangeLazerMc");
    const Body orangeLazerBody = body("orangeLazerBody");
};

const RegisterScript<SpecialLevelSpace_FlyingAngryAlienAndDragPlatform>
    registered("SpecialLevelSpace_FlyingAngryAlienAndDragPlatform");

} // namespace
} // namespace game
