/*
 * Plays a replay in lockstep with the engine: each turn of the loop feeds the frame's input,
 * collects new failures, calls the observer, and then stops or steps the engine. The player is
 * also the engine's trace log, so write can run in the middle of a step, and it stamps lines with
 * the same result_.frame that the loop advances. Both paths end in noteErrors, which compares
 * totals, so a failure is not counted twice.
 */
#include "tools/replay/ReplayPlayer.h"

#include "game/levels/GameLevel.h"
#include "tools/replay/InputFeeder.h"

namespace tools {
namespace {

constexpr int starsInALevel = 3;
constexpr int framesAfterLastLine = 2400;
constexpr std::size_t mostErrorsKept = 20;

} // namespace

bool ReplayResult::isPerfect() const {
    return status.outcome == game::Outcome::complete && status.stars == starsInALevel && errorCount == 0;
}

std::string ReplayResult::summary() const {
    return fmt::format(R"({{"screen":"{}","level":{},"outcome":"{}","frame":{},"stars":{},"errors":{}}})",
                       toString(status.screen), status.level, toString(status.outcome), frame, status.stars,
                       errorCount);
}

// The engine gets *this as its trace log, so traceLog_ and result_ are declared, and thus
// initialised, before it. The game is made last, once the engine stands.
ReplayPlayer::ReplayPlayer(Replay replay, const ReplaySetup& setup)
    : replay_(std::move(replay)), traceLog_(setup.traceLog),
      engine_({host_.audio, setup.storage ? *setup.storage : host_.storage, host_.links, *this,
               setup.settings.environment(setup.systemLanguage)},
              setup.library, setup.seed) {
    game_.emplace(setup.settings);
    if (replay_.level) game_->skipToLevel(replay_.level->number, replay_.level->restarted);
}

ReplayResult ReplayPlayer::play(const Observer& observe, std::optional<int> lastFrame) {
    InputFeeder hands(replay_.lines, engine_.input());
    while (true) {
        const auto begun = hands.feed(result_.frame);
        noteErrors();
        if (observe) observe(result_.frame, begun);
        // An empty lastFrame equals no frame, so then isOver alone ends the run. The final frame
        // gets its input and its observer call but no step.
        if (result_.frame == lastFrame || isOver(result_.frame)) break;
        ++result_.frame;
        engine_.step();
    }
    result_.status = status();
    return result_;
}

// A closing end line decides alone, even if the level is won sooner. Without one, a level's replay
// stops once its outcome is settled, and otherwise 2400 frames after the last line: a last line at
// 300 gives 2700.
bool ReplayPlayer::isOver(int frame) const {
    const auto& lines = replay_.lines;
    if (!lines.empty() && lines.back().action == Action::end) return frame >= lines.back().frame;
    if (replay_.level && status().outcome != game::Outcome::running) return true;
    return frame >= (lines.empty() ? 0 : lines.back().frame) + framesAfterLastLine;
}

void ReplayPlayer::write(std::string_view line) {
    if (traceLog_) traceLog_->write(fmt::format("{:5} {}", result_.frame, line));
    noteErrors(); // The engine remembers only the last failure, but each one is traced.
}

void ReplayPlayer::noteErrors() {
    if (result_.errorCount == engine_.failureCount()) return;
    result_.errorCount = engine_.failureCount();
    const std::string& reason = engine_.lastFailure();
    if (knownReasons_.size() == mostErrorsKept || std::ranges::count(knownReasons_, reason) > 0) return;
    knownReasons_.push_back(reason);
    result_.errors.push_back(fmt::format("frame {}: {}", result_.frame, reason));
}

game::GameLevel* runningLevel() {
    game::GameLevel* level = game::Main::_this ? game::Main::_this->level.get() : nullptr;
    return level && level->m_world && level->zorvo ? level : nullptr;
}

} // namespace tools
