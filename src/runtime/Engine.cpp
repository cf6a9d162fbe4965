/*
 * Keeps the one running engine within reach of the free functions and drives its frames. A step
 * emits the tick, advances the playing clips, refreshes the hover and lastly lets go of what was
 * retired on the way. Failures are counted and traced, and those in the art are also noted in the
 * library.
 */
#include "runtime/Engine.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace rt {
namespace {

Engine* current = nullptr;

} // namespace

Engine& engine() {
    if (!current) throw Error("no engine is running");
    return *current;
}

void trace(std::string_view line) {
    if (current) current->host().traceLog.write(line);
}

void reportFailure(std::string_view line, const std::exception& failure) {
    if (!current) return;
    ++current->failureCount_;
    current->lastFailure_ = failure.what();
    if (const auto* fault = dynamic_cast<const ArtError*>(&failure)) current->library_.noteFault(*fault);
    if (!line.empty()) trace(line);
    trace("Error: {}", failure.what());
}

Engine::Engine(const Host& host, ArtLibrary& library, std::uint64_t seed)
    : host_(host), library_(library), random_(seed), tweens_(std::make_unique<Tweens>()),
      stage_(std::make_shared<Stage>()), input_(std::make_unique<InputRouter>(*stage_)) {
    if (current) throw Error("an engine is running already");
    current = this;
    tick.connect(scope_, [this] { tweens_->advance(); });
}

Engine::~Engine() {
    while (stage_->numChildren() > 0) stage_->removeChild(*stage_->children().back());
    // The engine can still be reached here, because destructors that run now may call engine() or
    // trace().
    releaseRetired();
    current = nullptr;
}

void Engine::step() {
    ++frame_;
    tick.emit();
    advanceClips();
    input_->refreshHover();
    releaseRetired();
}

void Engine::advanceClips() {
    std::erase_if(clips_, [](const auto& entry) { return !entry.first.isAlive(); });
    // Clips that are made along the way show their first frame before they move on.
    for (std::size_t index = 0, count = clips_.size(); index < count; ++index) {
        // An earlier clip's scripts may have destroyed this one, so its watch is asked again
        // before the raw pointer is used. Dead entries wait for the next frame, which keeps the
        // indexes steady.
        Clip* clip = clips_[index].second;
        if (clips_[index].first.isAlive() && clip->isPlaying()) guarded("", [clip] { clip->advance(); });
    }
}

void Engine::retire(std::shared_ptr<void> object) {
    retired_.push_back(std::move(object));
}

// Each round takes the whole list out before destroying it, so a destructor adds to a fresh list.
void Engine::releaseRetired() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {});
}

} // namespace rt
