#pragma once

#include <memory>
#include <string>

namespace rt {

/// A sound that was started. It plays on when the handle is dropped; once it is over, the handle does nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
};

struct Playback {
    /// 1 is the sound as recorded; up to 1.5 is played without clipping.
    double volume = 1;
    double startMilliseconds = 0;
    /// How often the sound is played in all; 0 is once, too.
    int loops = 0;
};

/// Plays the library's sounds, effects and music alike, by name.
class Audio {
public:
    virtual ~Audio() = default;
    /// Gives null when the sound cannot be played.
    virtual std::shared_ptr<SoundChannel> play(const std::string& name, const Playback& playback) = 0;
};

} // namespace rt
