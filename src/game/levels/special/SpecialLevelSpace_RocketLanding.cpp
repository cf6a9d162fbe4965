/*
 * Plays a rocket crash as a chain of tweens and contacts, then leaves the player with leaves to
 * knock down, a door button and a two-piece sliding puzzle. init registers the window contacts and
 * then branches: a first run goes through startIntro, while a restart goes through skipIntro,
 * which sets the end state at once. In the intro the rocket's tween carries the window body along,
 * the window's contact throws the hero out, and the hero's contact with reverseBody hands over
 * control. The puzzle does not depend on the intro and is set up on both paths.
 */
#include "game/levels/special/Script.h"

namespace game {
namespace {

// Both the end of the crash tween and the place where a restart puts the rocket, so the two paths
// leave the wreck in the same spot.
constexpr rt::Point crashSite{101.15, 299.55};
constexpr rt::Point pilotSeat{85, 243};
/// These three are in metres, and metres a second.
constexpr rt::Vec portholeRest{1.49, 11.43};
constexpr rt::Vec portholeThrow{-1, -2};
constexpr rt::Vec heroThrow{1.6, -2.2};
constexpr double portholeSpin = -2;
constexpr int brokenFrame = 2;
constexpr double coverClearance = 10;

constexpr int leafCount = 8;
/// Each piece of the puzzle slides this far from its own side to where they meet.
constexpr rt::Point puzzleCentre{236.2, 428.75};
constexpr double puzzleTravel = 52;
constexpr rt::Rect leftTrack{puzzleCentre.x - puzzleTravel, puzzleCentre.y, puzzleTravel, 0};
constexpr rt::Rect rightTrack{puzzleCentre.x, puzzleCentre.y, puzzleTravel, 0};
// The end of the left track is worked out as (236.2 - 52) + 52, which floating point may not bring
// back to exactly 236.2, so arrival is tested with a margin.
constexpr double puzzleSlack = 1e-6;

/// Level 6: the rocket crashes in the jungle and throws the hero out. A restart begins at the wreck.
class SpecialLevelSpace_RocketLanding : public BasicSpecialLevel {
public:
    using BasicSpecialLevel::BasicSpecialLevel;

    void init() override {
        BasicSpecialLevel::init();
        GameMechanics::changeLanguageMc(clip("WelcomeTF"));
        zorvoRocketMc->gotoAndStop(brokenFrame);
        boomMc->visible = false;
        // Counts from 2 because list1 is tornLeaf, which startIntro drops and skipIntro hides. The
        // loop therefore makes list2 to list8 pressable.
        for (int number = 2; number <= leafCount; ++number) addLeaf(clip("list" + std::to_string(number)));
        onPress(clip("buttonDoor1"), [this] { openDoorMouseDown(); });

        onceTouching(windowBody, body("escapeZorvo"), [this] { popPorthole(); });
        onceTouching(windowBody, body("crackBody"), [this] { crackPorthole(); });
        if (GameMechanics::isLevelRestarted) {
            skipIntro();
        } else {
            startIntro();
        }
        addPuzzle();
        deepArray = {zorvoRocketMc,     stonesMc, zorvo,   portholeMc,     boomMc,
                     level->finishTube, star1Mc,  door1Mc, centralPuzzleMc};
    }

private:
    // Sets directly what the intro reaches step by step: rocket landed, window broken and at rest,
    // cover aside, torn leaf gone. A change to how the intro ends has to be repeated here.
    void skipIntro() {
        coverBtn->setY(uncoveredY());
        zorvoRocketMc->setPosition(crashSite);
        zorvo->restoreBody();
        windowBody->setPosition(portholeRest);
        portholeMc->gotoAndStop(brokenFrame);
        tornLeaf->visible = false;
    }

    // Seats the hero out of sight with his body frozen while the rocket flies. popPorthole brings
    // him back through zorvoFlyFromTheRocket, and only his touch on reverseBody ends the intro.
    void startIntro() {
        zorvo->hide(true);
        zorvo->moveAndTurnInLove(pilotSeat);
        zorvo->frozenZorvoBody();
        zorvo->visible = false;
        // As a sensor the window still reports contacts but does not collide, so it can travel
        // with the rocket. It turns solid on reaching sensorBody.
        windowBody->setSensor(true);
        stonesMc->visible = false;
        // The rocket clip leads and the window body follows. The name is the key by which
        // popPorthole ends the link.
        addObjectFollower(zorvoRocketMc, windowBody, true, "window");
        flyZorvoRocket();

        const Body aboveTheGround = body("sensorBody");
        onceTouching(windowBody, aboveTheGround, [this] { windowBody->setSensor(false); });
        onceTouching(zorvoBody, aboveTheGround, [this] { zorvo->torgueStop(); });
        onceTouching(zorvoBody, reverseBody, [this] {
            zorvo->growlAndRevers();
            zorvo->show();
            finallyStartLevel();
        });
    }

    void flyZorvoRocket() {
        Sounds::playSound("SndSpace_krushenie_rakety", 1, 0.5);
        rt::tween(*zorvoRocketMc, {.x = crashSite.x, .y = crashSite.y}, {.time = 75_frames, .ease = rt::easeInQuad})
            .then(scope, [this] { crashZorvoRocket(); });
        // The leaf starts to fall at frame 55, 20 frames before the rocket lands at frame 75, and
        // is gone by frame 215.
        dropLeaf(tornLeaf, 160_frames, 55_frames);
    }

    void crashZorvoRocket() {
        moveMcTo(boomMc, crashSite);
        boomMc->visible = true;
        boomMc->gotoAndPlay(2);
        stonesMc->visible = true;
    }

    void popPorthole() {
        // The link has to end before the throw, or the window would go on being placed by the
        // rocket instead of flying with its own velocity.
        stopUpdateObjectFollower("window");
        windowBody->setLinearVelocity(portholeThrow);
        windowBody->setAngularVelocity(portholeSpin);
        zorvoFlyFromTheRocket();
    }

    void crackPorthole() {
        portholeMc->gotoAndStop(brokenFrame);
        windowBody->fallDownForGood();
    }

    // Undoes the freezing and hiding done in startIntro, with the body restored before it is
    // thrown. y grows downwards, so the hero goes up and to the right while the window goes up and
    // to the left. Clicks on him stay blocked until finallyStartLevel.
    void zorvoFlyFromTheRocket() {
        zorvo->restoreBody();
        tossHero(*this, heroThrow);
        zorvo->visible = true;
        zorvo->blockFromClicks();
        // Two full turns of the picture alone; the body's own angle is not touched here.
        rt::tween(*zorvo->curMc, {.rotation = 720}, {.time = 70_frames, .ease = rt::linear});
    }

    void finallyStartLevel() {
        Sounds::playSound("SndSpace_PanelOpen", 1, 2.2);
        // The hero takes clicks at once, but the button is clear only after 130 frames: 100 of
        // waiting and 30 of sliding.
        rt::tween(*coverBtn, {.y = uncoveredY()}, {.time = 30_frames, .delay = 100_frames, .ease = rt::easeOutQuint});
        zorvo->unblockFromClicks();
    }

    // Measured from where the cover is now, so it must be read once, before the cover moves. A
    // cover at y 100 and 30 high goes to 140; asked again there, it would give 180.
    double uncoveredY() const { return coverBtn->y() + coverBtn->height() + coverClearance; }

    void openDoorMouseDown() { level->onActivateMovingBody(arr); }

    void addLeaf(const rt::ClipPtr& leaf) {
        makeInviting(*this, leaf);
        // The handler keeps its own copy of the pointer, because the argument is a temporary that
        // is gone once addLeaf returns.
        onFirstPress(leaf, [this, leaf] { mouseDownEvent(leaf); });
    }

    void mouseDownEvent(const rt::ClipPtr& leaf) {
        Sounds::playSound("SndSpace_LeafDrop", 0.2);
        leaf->handCursor = false;
        dropLeaf(leaf, 32_frames);
    }

    // Also serves the torn leaf, which needs the delay; pressed leaves fall at once. The target is
    // read when the fall begins, and the leaf is hidden when the tween ends.
    void dropLeaf(const rt::ClipPtr& leaf, rt::Duration time, rt::Duration delay = {}) {
        const rt::Point heap = flyListPos->pixelPosition();
        rt::tween(*leaf, {.x = heap.x, .y = heap.y, .rotation = 90, .alpha = 0},
                  {.time = time, .delay = delay, .ease = rt::linear})
            .then(scope, [leaf] { leaf->visible = false; });
    }

    void addPuzzle() {
        star1Mc->visible = false;
        door1Mc->gotoAndStop(1);
        centralPuzzleMc->visible = false;
        centralPuzzleMc->setAlpha(0);
        makeInviting(*this, leftPuzzleMc);
        makeInviting(*this, rightPuzzleMc);
        onPress(leftPuzzleMc, [this] { leftPuzzleMcMouseDown(); });
        onPress(rightPuzzleMc, [this] { rightPuzzleMcMouseDown(); });
        onRelease([this] { endMouseUp(); });
        // Both pieces must be home at the same moment. A released piece stays where it was left,
        // so they can be brought in one after the other.
        once([this] { return isHome(*leftPuzzleMc) && isHome(*rightPuzzleMc); }, [this] { solvePuzzle(); });
    }

    void leftPuzzleMcMouseDown() { leftPuzzleMc->startDrag(leftTrack); }
    void rightPuzzleMcMouseDown() { rightPuzzleMc->startDrag(rightTrack); }

    // Which piece is held is not recorded, so both are let go.
    void endMouseUp() {
        leftPuzzleMc->stopDrag();
        rightPuzzleMc->stopDrag();
    }

    static bool isHome(const rt::Clip& piece) { return std::abs(piece.x() - puzzleCentre.x) < puzzleSlack; }

    void solvePuzzle() {
        Sounds::playSound("SndDoorRight");
        Sounds::playSound("SndSpace_CorrectButton", 0.3);
        centralPuzzleMc->visible = true;
        showMc(centralPuzzleMc);
        for (const rt::ClipPtr& piece : {leftPuzzleMc, rightPuzzleMc}) {
            // The last piece can get home while the mouse still holds it, so the drag is ended
            // here without waiting for the release.
            piece->stopDrag();
            piece->handCursor = false;
            disableMc(piece);
        }
        star1Mc->visible = true;
        door1Mc->gotoAndPlay(1);
    }

    const rt::ClipPtr zorvoRocketMc = clip("zorvoRocketMc");
    const rt::ClipPtr boomMc = clip("boomMc");
    const rt::ClipPtr stonesMc = clip("stonesMc");
    const rt::ClipPtr portholeMc = clip("portholeMc");
    const rt::ClipPtr tornLeaf = clip("list1");
    const rt::ClipPtr coverBtn = clip("coverGravityBtn");
    const rt::ClipPtr star1Mc = clip("star1");
    const rt::ClipPtr door1Mc = clip("door1Mc");
    const rt::ClipPtr leftPuzzleMc = clip("leftDragMc");
    const rt::ClipPtr centralPuzzleMc = clip("centralDragMc");
    const rt::ClipPtr rightPuzzleMc = clip("rightDragMc");
    const Body windowBody = body("portholeBody");
    const Body reverseBody = body("reverceBody");
    const Body flyListPos = body("flyListPos");
    const GameLevel::Names arr{"compDoor2"};
};

const RegisterScript<SpecialLevelSpace_RocketLanding> registered("SpecialLevelSpace_RocketLanding");

} // namespace
} // namespace game
