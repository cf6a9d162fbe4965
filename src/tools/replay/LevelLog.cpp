/*
 * Prints a running account of a level to standard output. A listener on the stage notes what a
 * press hits while the input is being sent; `observe`, called after that for the same frame,
 * prints the input lines with that note and then, if the frame is worth it, the state of the hero
 * and the moving bodies. A frame counts if it has input, falls on the interval or changes a
 * milestone.
 */
#include "tools/replay/LevelLog.h"

#include "game/general/Zorvo.h"
#include "game/levels/GameLevel.h"

namespace tools {
namespace {

/// The names from the outermost named parent down to the object, such as "btnGravity/touch".
std::string pathOf(const rt::DisplayObject* object) {
    // Built from the inside out: each parent's name goes in front. An unnamed clip lends its class
    // name, other unnamed objects are left out.
    std::string path;
    for (; object; object = object->parent()) {
        const auto* clip = dynamic_cast<const rt::Clip*>(object);
        const std::string& name = object->name.empty() && clip ? clip->className() : object->name;
        if (!name.empty()) path = path.empty() ? name : name + '/' + path;
    }
    return path.empty() ? "nothing named" : path;
}

std::string_view stateOf(const game::Zorvo& hero) {
    // The order decides when several flags are set: dying comes before all others. `observe`
    // compares with this very word.
    if (hero.isDead || hero.deadCounter != game::Zorvo::alive) return "dying";
    if (hero.isTurning) return "turning";
    if (hero.isChanging) return "changing";
    if (hero.isHide) return "hidden";
    return hero.curSpeedText == game::Zorvo::Speed::fast ? "fast" : "rolling";
}

std::string describeHero(const game::GameLevel& level) {
    const game::Zorvo& hero = *level.zorvo;
    // The body can be null while the level still runs, so it is tested before any use.
    if (!hero.body) return "hero gone";
    const rt::Point position = hero.body->pixelPosition();
    const rt::Vec velocity = hero.body->linearVelocity();
    // Fixed widths keep the columns of successive lines aligned; "changing" fills all 8 places.
    return fmt::format("hero {:6.1f} {:6.1f}  v {:5.2f} {:5.2f}  {:8} {:5}  gravity {:4}", position.x, position.y,
                       velocity.x, velocity.y, stateOf(hero), hero.direction > 0 ? "right" : "left",
                       level.gravity().y < 0 ? "up" : "down");
}

std::string describeOthers(const game::GameLevel& level) {
    std::string text;
    for (const game::Body& body : level.bodies()) {
        // The hero has his own part of the line, and static bodies do not move.
        if (body == level.zorvo->body || body->isStatic()) continue;
        const std::string& name = body->name.empty() ? body->bodyType : body->name;
        text += fmt::format(" | {} {:.0f} {:.0f}", name.empty() ? "body" : name, body->pixelPosition().x,
                            body->pixelPosition().y);
    }
    return text;
}

} // namespace

LevelLog::LevelLog(const ReplayPlayer& player, int interval) : player_(player), interval_(interval) {
    // The listener holds `this`, so the log must stay where it was made.
    rt::engine().stage().on(rt::Mouse::down).connect(scope_, [this](rt::MouseEvent& event) {
        pressed_ = pathOf(event.target);
    });
}

void LevelLog::observe(int frame, std::span<const ReplayLine> begun) {
    for (const ReplayLine& line : begun) {
        const bool isPress = line.action == Action::click || line.action == Action::press;
        fmt::print("{:5} > {}{}\n", frame, line.text, isPress && !pressed_.empty() ? "  on " + pressed_ : "");
    }
    // Cleared in each frame, so that a later press that hits nothing is not given an old target.
    pressed_.clear();

    const game::Status status = player_.status();
    const game::GameLevel* level = runningLevel();
    // Everything whose change deserves a line goes into one string. The first call always differs,
    // since the remembered string is still empty.
    std::string milestones = fmt::format("{} {} {} {}", toString(status.screen), toString(status.outcome), status.stars,
                                         level && stateOf(*level->zorvo) == "dying");
    const bool isMilestone = milestones != lastMilestones_;
    lastMilestones_ = std::move(milestones);
    // `lastMilestones_` is updated before this return, so a change is reported once. At an
    // interval of 50, frame 123 prints only with input or a milestone.
    if (!isMilestone && begun.empty() && frame % interval_ != 0) return;

    if (level) {
        fmt::print("{:5} {}  stars {}{}\n", frame, describeHero(*level), status.stars, describeOthers(*level));
    } else {
        fmt::print("{:5} {}\n", frame, toString(status.screen));
    }
}

} // namespace tools
