#pragma once

#include "desktop/audio/MusicStream.h"
#include "runtime/host/Audio.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace desktop {

constexpr int sampleRate = 44100;

/// An effect in mono. It is decoded on another thread: `samples` may only be read once `state` is ready.
struct Recording {
    enum class State { decoding, ready, failed };

    std::atomic<State> state = State::decoding;
    std::vector<std::int16_t> samples;
};

/// The game's handle on a sound, which the audio thread follows.
class Voice final : public rt::SoundChannel {
public:
    explicit Voice(double volume) : volume_(volume) {}

    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    void stop() override { isStopped_ = true; }

    bool isStopped() const { return isStopped_; }
    /// The factor for the sound's samples.
    float gain() const;

private:
    std::atomic<double> volume_;
    std::atomic<bool> isStopped_ = false;
};

/// Lays any number of effects over the music. It sums in floating point, so that a volume above 1 is really louder,
/// and bends the rare peak that would clip. `render` is for the audio thread, and the rest for the game's.
class Mix {
public:
    /// An effect that is still being decoded starts when it is ready.
    std::shared_ptr<Voice> addEffect(std::shared_ptr<const Recording> recording, const rt::Playback& playback);
    /// Gives the handle on the music that `render` plays from now on: the stream, or without one, what it is handed.
    std::shared_ptr<Voice> beginMusic(double volume, std::unique_ptr<MusicStream> stream = nullptr);

    /// `stereo` leaves with the whole mix.
    void render(std::span<std::int16_t> stereo);

private:
    /// A voice with the gain at which it was last heard. Changes are spread over a block, or they would click.
    struct Fader {
        std::shared_ptr<Voice> voice;
        float gain = 0;

        float stepPerSample(std::size_t samples) const { return (voice->gain() - gain) / static_cast<float>(samples); }
    };
    struct Effect {
        Fader fader;
        std::shared_ptr<const Recording> recording;
        std::size_t position;
        int playsLeft;

        /// Tells whether there is more to come.
        bool addTo(std::span<float> sum);
    };

    std::mutex mutex_;
    Fader music_{std::make_shared<Voice>(0)};
    std::unique_ptr<MusicStream> musicStream_;
    std::vector<Effect> effects_;
    std::vector<float> effectSum_;
};

} // namespace desktop
