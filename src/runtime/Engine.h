#pragma once

#include "runtime/core/Random.h"
#include "runtime/core/Signal.h"
#include "runtime/host/Host.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class ArtLibrary;
class Clip;
class InputRouter;
class Stage;
class Tweens;

/// The running platform: the stage, the one clock and the services that everything shares.
///
/// One exists at a time, and `engine()` reaches it. A program makes it, passes the player's input to `input()`
/// between frames and calls `step()` at `frameRate`. Whatever uses it must be destroyed before it is.
class Engine {
public:
    Engine(const Host& host, ArtLibrary& library, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: the tweens, the tick handlers, and then every playing clip with its frame scripts.
    void step();

    /// The tick list. A handler that is connected during a frame first runs in the next one.
    Signal<> tick;
    /// Frames a second: how often the program steps, and what a frame is worth to a tween in seconds.
    double frameRate = 40;
    /// How many frames have been stepped.
    int frame() const { return frame_; }

    Stage& stage() const { return *stage_; }
    InputRouter& input() const { return *input_; }
    Tweens& tweens() const { return *tweens_; }
    ArtLibrary& library() const { return library_; }
    const Host& host() const { return host_; }
    Random& random() { return random_; }

    /// How many failures were caught so far, and the reason for the last one.
    int failureCount() const { return failureCount_; }
    const std::string& lastFailure() const { return lastFailure_; }

    /// Keeps `object` alive until the running frame or input event is over, so that it may be dropped from
    /// inside one of its own calls. Taking a display object off its parent does this by itself.
    void retire(std::shared_ptr<void> object);
    void releaseRetired();

private:
    friend class Clip;
    friend void reportFailure(std::string_view line, const std::exception& failure);

    void advanceClips();

    Host host_;
    ArtLibrary& library_;
    Random random_;
    int frame_ = 0;
    int failureCount_ = 0;
    std::string lastFailure_;
    Scope scope_;
    std::vector<std::pair<Scope::Watch, Clip*>> clips_;
    std::vector<std::shared_ptr<void>> retired_;
    std::unique_ptr<Tweens> tweens_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<InputRouter> input_;
};

/// The engine that exists now. Throws Error when there is none.
Engine& engine();

} // namespace rt
