#pragma once

#include "runtime/core/Scope.h"
#include "runtime/tween/Duration.h"
#include "runtime/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;
class SoundChannel;

/// Where a tween takes a display object; what is left out is not touched.
struct Goal {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> rotation{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> alpha{};
};

struct Timing {
    Duration time{};
    Duration delay{};
    Ease ease = easeOutCubic;
};

/// A running tween. The reference that starts one is good only until the next call into the tween engine.
class Tween {
public:
    /// Calls `onComplete` when the tween has arrived, if `owner` still lasts.
    Tween& then(const Scope& owner, std::function<void()> onComplete);
    /// Spares the tween from `removeAll`.
    Tween& lasting();

private:
    friend class Tweens;

    struct Track {
        int property;
        double goal;
        std::function<double()> read;
        std::function<void(double)> write;
        double start = 0;
    };

    const void* target_ = nullptr;
    Scope::Watch targetLife_;
    std::vector<Track> tracks_;
    Ease ease_;
    /// In frames, from the tween's creation.
    double begin_ = 0, end_ = 0, elapsed_ = 0;
    bool hasBegun_ = false;
    bool isLasting_ = false;
    Scope::Watch callbackOwner_;
    std::function<void()> onComplete_;
};

/// Animates properties over time. A tween takes its start values when its delay is over, and ends with its target.
/// A new tween takes a property from any tween of the same object that would run at the same time; one that has lost
/// all its properties never completes. Callbacks may start and remove tweens freely.
class Tweens {
public:
    Tween& add(DisplayObject& target, const Goal& goal, const Timing& timing);
    Tween& addVolume(const std::shared_ptr<SoundChannel>& channel, double volume, const Timing& timing);
    /// A tween that animates nothing.
    Tween& addDelay(const Scope& owner, Duration time, std::function<void()> onComplete);

    void remove(const DisplayObject& target);
    /// Removes every tween and delay, but for the `lasting` ones.
    void removeAll();

    /// The engine calls it at the start of every frame.
    void advance();

private:
    Tween& start(const void* target, const Scope& life, std::vector<Tween::Track> tracks, const Timing& timing);
    static void advance(Tween& tween);

    Scope scope_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

/// `tween(*door, {.y = 40}, {.time = 2_s, .ease = linear}).then(scope, [this] { ... });`
Tween& tween(DisplayObject& target, const Goal& goal, const Timing& timing);
Tween& delay(const Scope& owner, Duration time, std::function<void()> onComplete);

} // namespace rt
