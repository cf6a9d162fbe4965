/*
 * Moves properties of display objects and sound volumes towards their goals, one step for each
 * call of `advance`. Adding a tween turns its goals into tracks that read and write one value
 * each, and `start` takes those values away from older tweens that would overlap. An emptied
 * `targetLife_` marks a tween as over; only the end of `advance` erases it, so callbacks can add
 * and remove tweens while the list is being walked.
 */
#include "runtime/tween/Tweens.h"

#include "runtime/Engine.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/Audio.h"

#include <cmath>

namespace rt {
namespace {

/// Seconds times the frame rate can miss a whole number of frames by a rounding error.
constexpr double slack = 1e-6;

struct Property {
    std::optional<double> Goal::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// The position in this table is the track's `property` number, by which `start` finds two tweens
// that want the same value.
constexpr Property properties[] = {
    {&Goal::x, &DisplayObject::x, &DisplayObject::setX},
    {&Goal::y, &DisplayObject::y, &DisplayObject::setY},
    {&Goal::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&Goal::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&Goal::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&Goal::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

// There is one callback for each tween, so a second call replaces the first, also on a tween from
// `addDelay`.
Tween& Tween::then(const Scope& owner, std::function<void()> onComplete) {
    callbackOwner_ = owner;
    onComplete_ = std::move(onComplete);
    return *this;
}

Tween& Tween::lasting() {
    isLasting_ = true;
    return *this;
}

Tween& Tweens::add(DisplayObject& target, const Goal& goal, const Timing& timing) {
    std::vector<Tween::Track> tracks;
    for (const Property& property : properties) {
        if (!(goal.*property.goal)) continue;
        // The functions hold a bare reference to the target; `advance` calls them only while the
        // target's scope is alive.
        tracks.push_back({static_cast<int>(&property - properties), *(goal.*property.goal),
                          [&target, &property] { return (target.*property.get)(); },
                          [&target, &property](double value) { (target.*property.set)(value); }});
    }
    return start(&target, target.scope(), std::move(tracks), timing);
}

Tween& Tweens::addVolume(const std::shared_ptr<SoundChannel>& channel, double volume, const Timing& timing) {
    // The captured pointer keeps the channel alive as long as the tween. Number 0 is also that of
    // x, but numbers are compared only between tweens of the same target.
    const Tween::Track track{0, volume, [channel] { return channel->volume(); },
                             [channel](double value) { channel->setVolume(value); }};
    return start(channel.get(), scope_, {track}, timing);
}

Tween& Tweens::addDelay(const Scope& owner, Duration time, std::function<void()> onComplete) {
    return start(nullptr, owner, {}, {.time = time}).then(owner, std::move(onComplete));
}

Tween& Tweens::start(const void* target, const Scope& life, std::vector<Tween::Track> tracks, const Timing& timing) {
    const auto fresh = std::make_shared<Tween>();
    fresh->target_ = target;
    fresh->targetLife_ = life;
    fresh->tracks_ = std::move(tracks);
    fresh->ease_ = timing.ease;
    fresh->begin_ = timing.delay.inFrames(engine().frameRate);
    fresh->end_ = fresh->begin_ + timing.time.inFrames(engine().frameRate);

    for (const auto& old : tweens_) {
        // Compares the frames that both have left, counted from now. An old tween with 6 frames to
        // go and a new one with a delay of 6 only touch, so both keep their tracks.
        const bool overlaps =
            old->begin_ - old->elapsed_ < fresh->end_ - slack && old->end_ - old->elapsed_ > fresh->begin_ + slack;
        if (old->target_ != target || !overlaps) continue;
        const auto taken = std::erase_if(old->tracks_, [&](const Tween::Track& track) {
            return std::ranges::find(fresh->tracks_, track.property, &Tween::Track::property) != fresh->tracks_.end();
        });
        // Delays all have a null target and no tracks; without `taken > 0`, a new delay would end
        // those that overlap it.
        if (taken > 0 && old->tracks_.empty()) old->targetLife_ = {};
    }
    return *tweens_.emplace_back(fresh);
}

void Tweens::remove(const DisplayObject& target) {
    for (const auto& tween : tweens_) {
        if (tween->target_ == &target) tween->targetLife_ = {};
    }
}

void Tweens::removeAll() {
    for (const auto& tween : tweens_) {
        if (!tween->isLasting_) tween->targetLife_ = {};
    }
}

void Tweens::advance() {
    // Those that callbacks start first move in the next frame.
    for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
        // A callback earlier in this pass may have ended this one.
        if (tweens_[index]->targetLife_.isAlive()) advance(*tweens_[index]);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->targetLife_.isAlive(); });
}

void Tweens::advance(Tween& tween) {
    ++tween.elapsed_;
    const bool hasArrived = tween.elapsed_ >= tween.end_ - slack;
    // With a delay of 3 frames and a time of 2, calls 1 to 3 stop here, call 4 is halfway in time
    // and call 5 arrives.
    if (!hasArrived && tween.elapsed_ <= tween.begin_ + slack) return;

    const bool isFirstMove = !std::exchange(tween.hasBegun_, true);
    // Arrival is tested first, so a tween that takes no time does not divide by zero.
    const double progress = hasArrived ? 1 : tween.ease_((tween.elapsed_ - tween.begin_) / (tween.end_ - tween.begin_));
    for (Tween::Track& track : tween.tracks_) {
        // Read only now, so that changes made during the delay count.
        if (isFirstMove) track.start = track.read();
        track.write(std::lerp(track.start, track.goal, progress));
    }
    if (!hasArrived) return;
    // Ended before the callback runs, which therefore happens at most once.
    tween.targetLife_ = {};
    if (tween.callbackOwner_.isAlive() && tween.onComplete_) guarded("", tween.onComplete_);
}

Tween& tween(DisplayObject& target, const Goal& goal, const Timing& timing) {
    return engine().tweens().add(target, goal, timing);
}

Tween& delay(const Scope& owner, Duration time, std::function<void()> onComplete) {
    return engine().tweens().addDelay(owner, time, std::move(onComplete));
}

} // namespace rt
