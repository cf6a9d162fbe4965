#pragma once

#include "game/general/interfaces/PanelLevelComplete.h"
#include "game/levels/Outcome.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"
#include "runtime/physics/World.h"

namespace game {

class BasicSpecialLevel;
class Input;
class LevelObject;
class PanelMenu;
class QX_Teleport;
class Zorvo;

/// One running level: its world, hero, devices, script and panels.
///
/// It starts when it is first put on the stage, and puts its panels beside itself. Call `destroy` before taking it
/// off. A level that has ended stands still under its panel until then.
class GameLevel : public rt::Container {
public:
    enum class TeleportState { waiting2Bodies, teleporting, waitingLeaveBodies, off };
    using Names = std::vector<std::string>;

    static constexpr double m_physScale = pixelsPerMetre;

    explicit GameLevel(int levelNumber);
    ~GameLevel() override;

    const int lNumber;
    /// The symbol of the layout.
    const std::string levelName;

    /// Null before the start and after `destroy`.
    std::unique_ptr<rt::World> m_world;
    std::shared_ptr<Zorvo> zorvo;
    std::unique_ptr<BasicSpecialLevel> specialLevel;
    std::shared_ptr<PanelMenu> panelMenu;
    rt::DisplayObjectPtr finishTube;
    std::optional<rt::Point> endPoint;

    /// What the loader has made, in the layout's order.
    std::vector<Device*> addDeviceInArray;
    std::vector<QX_Teleport*> arrTeleport;
    /// What is still to be tied to the script, once that exists.
    std::vector<std::function<void()>> arrObjectsInitAfterParsing;

    /// A script may set `off`; a swap that is under way still finishes.
    TeleportState stateTeleport = TeleportState::waiting2Bodies;
    Body teleportingBody1;
    Body teleportingBody2;

    /// Starts the game's final sequence.
    bool flagLastLevelComplete = false;
    /// The developers' shortcut: wins the level at once.
    bool flagCompleteLevelDebug = false;

    Outcome outcome() const { return outcome_; }
    void showHideZorvo();
    void destroy();

    /// Makes an object that lives as long as the level.
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects_.push_back(object);
        return object;
    }

    /// The world's bodies, the newest first.
    std::vector<Body> bodies() const;
    Body getBodyByName(std::string_view bodyName) const;
    /// Also takes the body's picture away.
    void destroyBody(const Body& body);

    rt::Vec gravity() const { return *worldCustomGravity; }
    void onGravityButtonPress();
    /// Toggles the doors of these names.
    void onActivateMovingBody(const Names& names);
    /// Plays the lamps of these names from `label`.
    void onTreadLightButtonPress(const Names& names, std::string_view label = "butPress");
    void switchBodiesInTeleport();

protected:
    void onAddedToStage() override;

private:
    // GameLevel.cpp: start, frame and teardown.
    void initLevel();
    void createWorld();
    void addAndParseLevel();
    void findFurniture();
    void createScript();
    void createPanels();
    void updateLevel();
    void updateEyeFollowZorvo();
    void specialUpdate();
    void removeLevelListeners();
    void destroyLevelObjects();

    // GameLevelWorld.cpp: the step and the gravity.
    void initLevel2();
    void shareGravityWith(const Body& body);
    void toggleGravity();
    void setCustomGravityForAllBodies();
    void updateRigixWorld();
    void checkFlyOutBodies();

    // GameLevelMouse.cpp: dragging the bodies that allow it.
    void UpdateMouseWorld();
    void MouseDrag();
    Body GetBodyAtMouse(bool includeStatic = false) const;

    // GameLevelTeleports.cpp
    void pairTeleports();
    void startTeleport(QX_Teleport& first, QX_Teleport& second);

    // GameLevelEnding.cpp
    void updateShowPanelLevelComplete();
    bool checkZorvoInFinishTube() const;
    void levelComplete();
    void showEndPanel(const PanelLevelComplete::Init& record);
    void startFinalSequence();
    /// Lets the level's pictures go once the final animation hides its snapshot.
    void forgetSnapshot();
    void playFinalScreenMusic();
    void showLastLevelPanelLevelComplete();

    std::vector<std::shared_ptr<LevelObject>> objects_;
    /// The one vector that all bodies share.
    std::shared_ptr<rt::Vec> worldCustomGravity = std::make_shared<rt::Vec>(normalGravity);
    /// The origin against which the pointer is measured.
    const rt::DisplayObjectPtr m_sprite = std::make_shared<rt::Container>();
    std::unique_ptr<Input> input_;
    /// The pointer as the last step saw it, in pixels.
    double mouseXWorld = 0;
    double mouseYWorld = 0;
    Joint m_mouseJoint;
    std::vector<rt::DisplayObjectPtr> eyes_;
    std::shared_ptr<PanelLevelComplete> endPanel_;
    /// The level as it was when the final animation began, shown under it until its first fade closes.
    rt::DisplayObjectPtr snapshot_;
    rt::ClipPtr finalAnimation_;
    rt::Scope updating_;
    /// Owns the end poll, and after it the final animation's scripts.
    rt::Scope ending_;
    Outcome outcome_ = Outcome::running;
    bool hasStarted_ = false;
    bool listenersRemoved_ = false;
    bool objectsRemoved_ = false;
};

} // namespace game
