/*
 * Runs a level from its first moment on the stage to its teardown. `initLevel` builds the world,
 * hero, layout, script and panels in that order, then connects two tick handlers: the frame's work
 * in `updating_` and the end poll in `ending_`. `removeLevelListeners` stops the frame's work
 * while the level stays on show, and `destroyLevelObjects` ends the rest and frees the world.
 */
#include "game/levels/GameLevel.h"

#include "game/Main.h"
#include "game/QX_utillites/MathUtilites.h"
#include "game/auxiliary/Input.h"
#include "game/general/GameMechanics.h"
#include "game/general/LevelsParser.h"
#include "game/general/QX_Mechanism/QX_Alien.h"
#include "game/general/Zorvo.h"
#include "game/general/interfaces/PanelMenu.h"
#include "game/levels/LevelScripts.h"
#include "game/levels/LevelsParameters.h"
#include "game/levels/special/EmptySpecialLevel.h"
#include "runtime/Engine.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

/// What the world falls by until the level's own gravity takes over, just before the first step.
constexpr rt::Vec startingWorldGravity{0, 10};

} // namespace

// The number is an index into the table that `LevelsParameters::init` fills, so that must have run
// first. `at` throws for a number outside it.
GameLevel::GameLevel(int levelNumber) : lNumber(levelNumber), levelName(LevelsParameters::levelsArr.at(levelNumber)) {}

GameLevel::~GameLevel() = default;

// `exchange` returns the old flag, so a level that is put on the stage again does not start a
// second time.
void GameLevel::onAddedToStage() {
    if (!std::exchange(hasStarted_, true)) initLevel();
}

void GameLevel::initLevel() {
    GameMechanics::LEVEL_COMPLETED = false;
    createWorld();
    zorvo = std::make_shared<Zorvo>(*m_world);
    addChild(zorvo);
    addAndParseLevel();
    // Added again so that the hero comes after whatever the parser has put in. `findFurniture`
    // then lifts the tube covers over him.
    addChild(zorvo);
    zorvo->show();
    findFurniture();

    createScript();
    initLevel2();
    specialLevel->setDeepSpecialMc();
    // The script must exist by now, since these ties and `finishLoading` connect to it. The list
    // is moved out before the loop, so a tie that appends to the member cannot disturb the
    // iteration.
    for (const auto& tieToScript : std::exchange(arrObjectsInitAfterParsing, {})) tieToScript();
    // Each device has its own guard, so one that fails does not keep the others from finishing.
    for (Device* device : addDeviceInArray) rt::guarded("", [&] { device->finishLoading(); });
    createPanels();

    // One step ahead of the first tick, so that the pictures already stand where their bodies are.
    updateRigixWorld();
    zorvo->updatePositionZorvo();
    rt::engine().tick.connect(updating_, this, &GameLevel::updateLevel);
    rt::engine().tick.connect(ending_, this, &GameLevel::updateShowPanelLevelComplete);
    rt::engine().stage().focus = rt::engine().stage().shared_from_this();
    GameMechanics::submitToFelvaro();
}

void GameLevel::createWorld() {
    addChild(m_sprite);
    input_ = std::make_unique<Input>(*m_sprite);
    m_world = std::make_unique<rt::World>(startingWorldGravity);
}

void GameLevel::addAndParseLevel() {
    LevelsParser(*this).parseLevel(levelName);
}

// Names that the layout lacks are skipped. The covers are lifted in the order of the list, so the
// last one found ends uppermost. Without a `zorvoFinishPoint`, `endPoint` stays empty and the
// finish cannot be reached by position.
void GameLevel::findFurniture() {
    for (const auto* cover : {"startTube", "startTubeEye", "finishTube", "finishTubeEye", "eye1", "eye3"}) {
        if (const auto child = findChild(cover)) addChild(child);
    }
    for (const auto* eye : {"eye1", "eye2", "eye3", "eye4"}) {
        if (const auto child = findChild(eye)) eyes_.push_back(child);
    }
    finishTube = findChild("finishTube");
    if (const auto point = findChild("zorvoFinishPoint")) endPoint = point->position();
}

// Level 1 looks for "SpecialLevelSpace_First". When that throws, the assignment never happens,
// `specialLevel` is still null, and the default script takes its place.
void GameLevel::createScript() {
    rt::guarded("++++++ВНИМАНИЕ! ИСПОЛЬЗУЮ КЛАСС ПО УМОЛЧАНИЮ!++++++++",
                [this] { specialLevel = LevelScripts::create("Special" + levelName, *this); });
    if (!specialLevel) specialLevel = LevelScripts::create(EmptySpecialLevel::className, *this);
}

// The menu goes into the level's parent, so the level must already have one, and teardown has to
// remove the menu separately.
void GameLevel::createPanels() {
    panelMenu = std::make_shared<PanelMenu>(zorvo, lNumber);
    parent()->addChild(panelMenu);
    zorvo->gotStuck.connect(updating_, [this] { panelMenu->changeRestartButtonToJump(); });
    endPanel_ = std::make_shared<PanelLevelComplete>();
}

// Stray bodies go first, so neither the script nor the step meets them. The script comes before
// the step, so what it changes counts in the same frame. The eyes turn last, after the step has
// moved the pictures.
void GameLevel::updateLevel() {
    checkFlyOutBodies();
    specialLevel->updateSpecialLevel();
    updateRigixWorld();
    updateEyeFollowZorvo();
    specialUpdate();
}

void GameLevel::specialUpdate() {
    pairTeleports();
    for (Device* device : addDeviceInArray) {
        if (auto* alien = dynamic_cast<QX_Alien*>(device)) alien->spin();
    }
}

// The angle runs from the eye to the hero: a hero 100 to the right of an eye and 100 further along
// y gives `atan2(100, 100)`, which is 45 degrees.
void GameLevel::updateEyeFollowZorvo() {
    for (const auto& eye : eyes_) {
        const rt::Point sight = zorvo->position() - eye->position();
        eye->setRotation(MathUtilites::degrees(std::atan2(sight.y, sight.x)));
    }
}

void GameLevel::showHideZorvo() {
    if (zorvo) zorvo->onZorvoClick();
}

// Devices that share a name all respond, and a name listed twice acts twice on its device.
void GameLevel::onActivateMovingBody(const Names& names) {
    for (Device* device : addDeviceInArray) {
        for (const auto& deviceName : names) {
            if (deviceName == device->name) device->specialFunction();
        }
    }
}

void GameLevel::onTreadLightButtonPress(const Names& names, std::string_view label) {
    for (const auto& lampName : names) {
        if (const auto lamp = findChild<rt::Clip>(lampName)) {
            rt::guarded("---->onTreadLightButtonPress---->", [&] { lamp->gotoAndPlay(label); });
        } else {
            rt::trace("---->onTreadLightButtonPress----> {} Нет такого клипа", lampName);
        }
    }
}

void GameLevel::destroy() {
    rt::trace("************УНИЧТОЖЕНИЕ УРОВНЯ****************");
    removeLevelListeners();
    destroyLevelObjects();
}

// Reached from a win, a death, the final sequence and again from `destroy`; the flag lets only the
// first call act.
void GameLevel::removeLevelListeners() {
    if (std::exchange(listenersRemoved_, true)) return;
    Main::_gameEventsManager->removeLevelListeners();
    updating_.end();
}

void GameLevel::destroyLevelObjects() {
    if (std::exchange(objectsRemoved_, true)) return;
    rt::trace("--------->destroyLevelObjects");
    Main::_gameEventsManager->destroyLevelObjects();
    ending_.end();
    if (zorvo) zorvo->removeListeners();
    // `bodies` returns a copy, so removing bodies inside the loop is possible. It needs the world,
    // which therefore goes afterwards.
    for (const auto& body : bodies()) destroyBody(body);
    input_.reset();
    m_world.reset();
    // These three hang in parents outside the level, so taking the level off the stage would leave
    // them behind.
    for (const auto& guest : std::initializer_list<rt::DisplayObjectPtr>{panelMenu, finalAnimation_, snapshot_}) {
        if (guest) guest->removeFromParent();
    }
    // Only the plain pointers go here; the objects themselves belong to `objects_` and live until
    // the level is destructed.
    addDeviceInArray.clear();
    arrTeleport.clear();
    rt::trace("--------->destroyLevelObjects complete");
}

} // namespace game
