#pragma once

#include "game/levels/Device.h"
#include "game/levels/GameLevel.h"
#include "game/levels/ObjectFollowers.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Duration.h"

#include <list>

namespace game {

class QX_Star;

/// What a layout's `zTrigger` says.
struct TriggerMarker {
    std::string sensorBody;
    std::string interactBody;
    std::string functionName;
};

/// The base of the level scripts, which add what a layout cannot say (see docs/level-scripts.md).
///
/// A script is made when the layout has been loaded, so its members may be initialised by the finders. Then `init`
/// runs, before there are triggers or a panel and before the devices are tied to their bodies. When the level stops,
/// `scope` ends and with it everything that the script has started; no hook is called after that.
class BasicSpecialLevel {
public:
    using Action = std::function<void()>;

    static constexpr double m_physScale = GameLevel::m_physScale;
    static constexpr rt::Duration defaultFade = rt::frames(32);

    explicit BasicSpecialLevel(GameLevel& runningLevel);
    virtual ~BasicSpecialLevel() = default;

    /// These two are null once the level has stopped.
    GameLevel* level;
    std::shared_ptr<Zorvo> zorvo;
    const Body zorvoBody;
    /// Raised to the top in this order, once, in the first frame in which it is set.
    std::optional<std::vector<rt::DisplayObjectPtr>> deepArray;
    /// Owns the script's handlers, frame scripts and tween callbacks.
    rt::Scope scope;

    // Hooks. An override of `init`, `updateSpecialLevel` or `removeListeners` calls the base.

    virtual void init();
    virtual void onStarCollected(std::string_view name);
    virtual void onStar1Collected() {}
    virtual void onStar2Collected() {}
    virtual void onStar3Collected() {}
    /// Every frame, before the world's step.
    virtual void updateSpecialLevel();
    virtual void removeListeners();
    virtual void setDeepSpecialMc() {}
    virtual void createTrigger(const TriggerMarker& marker);

    /// Runs `init`, and from then on waits for the level to stop.
    void start();
    /// The published function of that name; empty when there is none.
    ScriptFunction function(std::string_view name) const;

    // Finders that give nothing for what is missing.

    rt::ClipPtr getMcByName(std::string_view name) const;
    rt::TextFieldPtr getTFByName(std::string_view name) const;
    Body getBodyByName(std::string_view name) const;
    Device* getDeviceByName(std::string_view name) const;
    QX_Star* getStarByName(std::string_view name) const;
    bool iStarCollected(std::string_view name) const;

    // Finders that throw rt::Error.

    rt::ClipPtr clip(std::string_view name) const;
    Body body(std::string_view name) const;
    QX_Star& star(std::string_view name) const;
    template <class T>
    T& device(std::string_view name) const {
        auto* found = dynamic_cast<T*>(getDeviceByName(name));
        if (!found) throwMissing("device", name);
        return *found;
    }

    // Events. All of them end with `scope`.

    /// Offers a function to the layout's triggers, buttons and levers.
    void publish(std::string name, ScriptFunction function) { functions_[std::move(name)] = std::move(function); }
    void publish(std::string name, Action action);
    void on(const rt::DisplayObjectPtr& target, rt::Mouse kind, Action action);
    void onPress(const rt::DisplayObjectPtr& target, Action action) { on(target, rt::Mouse::down, std::move(action)); }
    void onFirstPress(const rt::DisplayObjectPtr& target, Action action);
    /// The button is let go, anywhere.
    void onRelease(Action action);
    void after(rt::Duration time, Action action);
    /// Acts in the first frame in which the condition holds. These are tested in order, after the triggers.
    void once(std::function<bool()> condition, Action action);
    void onceTouching(const Body& a, const Body& b, Action action);

    // Display

    static void hideMc(const rt::DisplayObjectPtr& object, rt::Duration time = defaultFade, bool removed = false);
    static void showMc(const rt::DisplayObjectPtr& object, rt::Duration time = defaultFade, rt::Duration delay = {});
    static void disableMc(const rt::ContainerPtr& object) { object->setMouseInput(false); }
    static void enableMc(const rt::ContainerPtr& object) { object->setMouseInput(true); }
    static void moveMcTo(const rt::DisplayObjectPtr& object, rt::Point position) { object->setPosition(position); }
    /// Brings a child of the level to the top, or several in turn.
    void toTheDeep(const rt::DisplayObjectPtr& object);
    void toTheDeep(std::initializer_list<rt::DisplayObjectPtr> objects);
    /// Moves a child of the level to the index below the one that `other` has now.
    void toTheDeepUnder(const rt::DisplayObjectPtr& object, const rt::DisplayObjectPtr& other);
    /// The pointer, on the stage.
    static rt::Point mousePosition();

    // The world

    /// Whether both exist and touch.
    static bool checkHitTwoBodies(const Body& a, const Body& b) { return a && b && a->touches(b); }
    void addObjectFollower(Movable leader, Movable follower, bool updateRot = true, std::string name = "",
                           bool shouldUpdate = true);
    void startUpdateObjectFollower(std::string_view name);
    void stopUpdateObjectFollower(std::string_view name);
    void switchDoor(std::string name) { level->onActivateMovingBody({std::move(name)}); }

private:
    struct OneTimeEvent {
        std::function<bool()> condition;
        Action action;
    };

    [[noreturn]] static void throwMissing(std::string_view kind, std::string_view name);
    static void fireDue(std::list<OneTimeEvent>& events);
    void applyDeepArray();

    std::map<std::string, ScriptFunction, std::less<>> functions_;
    ObjectFollowers followers_;
    std::list<OneTimeEvent> triggers_;
    std::list<OneTimeEvent> events_;
    /// Kept here and not on their clips, so that a handler may hold its own clip.
    std::list<Action> mouseHandlers_;
    bool deepUpdateArr = false;
};

} // namespace game
