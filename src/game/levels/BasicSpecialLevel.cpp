/*
 * Runs the common part of a level script: named functions for the layout, mouse handlers, delays,
 * and conditions that are tested every frame. Triggers and one-time events are the same kind of
 * record in two lists, and each is removed once its action has run. When REMOVE_LISTENERS arrives,
 * the scope and the functions go first, and then removeListeners lets go of the level and the
 * hero.
 */
#include "game/levels/BasicSpecialLevel.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "game/general/Zorvo.h"
#include "game/general/sounds/Sounds.h"
#include "runtime/Engine.h"
#include "runtime/tween/Tweens.h"

#include <utility>

namespace game {

// The hero must already exist in the level, as his body is taken from him here.
BasicSpecialLevel::BasicSpecialLevel(GameLevel& runningLevel)
    : level(&runningLevel), zorvo(runningLevel.zorvo), zorvoBody(zorvo->body) {}

void BasicSpecialLevel::start() {
    init();
    Main::_gameEventsManager->on(GameEvent::REMOVE_LISTENERS).connect(scope, [this] {
        scope.end();
        functions_.clear();
        rt::guarded("================= ERROR    ERROR   ERROR   LEVEL REMOVE LISTENERS ============",
                    [this] { removeListeners(); });
    });
}

void BasicSpecialLevel::init() {
    GameMechanics::changeLanguageMc(getMcByName("exitMc"));
}

void BasicSpecialLevel::removeListeners() {
    Sounds::stopAllLoopSounds();
    followers_ = {};
    level = nullptr;
    zorvo.reset();
    rt::engine().tweens().removeAll();
}

void BasicSpecialLevel::onStarCollected(std::string_view name) {
    if (name == "star1") onStar1Collected();
    if (name == "star2") onStar2Collected();
    if (name == "star3") onStar3Collected();
}

void BasicSpecialLevel::updateSpecialLevel() {
    followers_.update();
    // The flag is raised only when a list is present, so the list may be set late. Once raised it
    // stays so, and a second list is not applied.
    if (deepArray && !std::exchange(deepUpdateArr, true)) applyDeepArray();
    fireDue(triggers_);
    fireDue(events_);
}

void BasicSpecialLevel::applyDeepArray() {
    for (const auto& object : *deepArray) {
        // Empty entries and objects that are not direct children of the level are passed over.
        if (object && object->parent() == level) toTheDeep(object);
    }
}

void BasicSpecialLevel::fireDue(std::list<OneTimeEvent>& events) {
    for (auto event = events.begin(); event != events.end();) {
        if (event->condition()) {
            // An action that fails is still erased, so it is not tried again in the next frame. A
            // list keeps the iterator valid when the action adds events; those go to the end and
            // are tested in this same pass.
            rt::guarded("", event->action);
            event = events.erase(event);
        } else {
            ++event;
        }
    }
}

void BasicSpecialLevel::createTrigger(const TriggerMarker& marker) {
    const bool isForHero = marker.interactBody == "Zorvo" || marker.interactBody == "zorvo";
    // Bodies are looked up now. If one is missing, the touch test stays false and the trigger does
    // not fire.
    const Body sensor = getBodyByName(marker.sensorBody);
    const Body visitor = isForHero ? zorvoBody : getBodyByName(marker.interactBody);
    const auto call = [this, name = marker.functionName] {
        rt::guarded(">>>>>>>> !!!WARNING!!! НЕ ОПРЕДЕЛЕНА ФУНКЦИЯ ДЛЯ ТРИГГЕРА   " + name, [&] {
            // The function is looked up when the trigger fires, so the script may publish it after
            // the trigger was made. If there is none, the error is reported and the trigger is
            // used up.
            const ScriptFunction published = function(name);
            if (!published) throwMissing("published function", name);
            published(0);
        });
    };
    triggers_.push_back({[sensor, visitor] { return checkHitTwoBodies(sensor, visitor); }, call});
}

ScriptFunction BasicSpecialLevel::function(std::string_view name) const {
    const auto found = functions_.find(name);
    return found == functions_.end() ? nullptr : found->second;
}

void BasicSpecialLevel::publish(std::string name, Action action) {
    publish(std::move(name), [action = std::move(action)](double) { action(); });
}

void BasicSpecialLevel::on(const rt::DisplayObjectPtr& target, rt::Mouse kind, Action action) {
    // The handler refers to an element of a std::list, whose address does not change as more
    // handlers are added.
    target->on(kind).connect(scope, [&handler = mouseHandlers_.emplace_back(std::move(action))] { handler(); });
}

void BasicSpecialLevel::onFirstPress(const rt::DisplayObjectPtr& target, Action action) {
    onPress(target, [action = std::move(action)]() mutable {
        // The action is taken out before it is called, so a further press finds it empty, even one
        // that comes during the call.
        if (action) std::exchange(action, nullptr)();
    });
}

void BasicSpecialLevel::onRelease(Action action) {
    rt::engine().stage().on(rt::Mouse::up).connect(scope, std::move(action));
}

void BasicSpecialLevel::after(rt::Duration time, Action action) {
    rt::delay(scope, time, std::move(action));
}

void BasicSpecialLevel::onceTouching(const Body& a, const Body& b, Action action) {
    once([a, b] { return checkHitTwoBodies(a, b); }, std::move(action));
}

void BasicSpecialLevel::once(std::function<bool()> condition, Action action) {
    events_.push_back({std::move(condition), std::move(action)});
}

} // namespace game
