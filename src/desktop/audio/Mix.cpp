/*
 * Mixes the music and the effects into one stereo block. The game's thread adds voices under the
 * mutex, and `render` takes the same mutex for a whole block. Volume changes and stops go through
 * the atomics in `Voice` and are heard from the next block on.
 */
#include "desktop/audio/Mix.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

/// The loudest volume that the game asks for. It plays a sound at its recorded level.
constexpr double topVolume = 1.5;
constexpr float fullScale = 32767;
/// Samples above the knee are bent towards the ceiling.
constexpr float knee = 0.75F * fullScale;
constexpr float ceiling = 0.98F * fullScale;

// Up to the knee a sample passes unchanged; above it, tanh brings it ever closer to the ceiling.
// For example, 40000 becomes about 31864.
std::int16_t limited(float sample) {
    const float excess = std::abs(sample) - knee;
    if (excess > 0) sample = std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
    return static_cast<std::int16_t>(sample);
}

} // namespace

float Voice::gain() const {
    // Volume 1.5 gives the full factor 1, volume 1 gives two thirds, and anything above 1.5 is
    // held at 1.
    return isStopped_ ? 0 : static_cast<float>(std::clamp(volume() / topVolume, 0.0, 1.0));
}

std::shared_ptr<Voice> Mix::addEffect(std::shared_ptr<const Recording> recording, const rt::Playback& playback) {
    auto voice = std::make_shared<Voice>(playback.volume);
    const auto start = static_cast<std::size_t>(std::max(0.0, playback.startMilliseconds) * sampleRate / 1000);
    const std::lock_guard lock(mutex_);
    // The fader starts at the voice's own gain, so the effect's attack is not faded in. Music
    // starts from 0 instead.
    effects_.push_back({{voice, voice->gain()}, std::move(recording), start, std::max(1, playback.loops)});
    return voice;
}

std::shared_ptr<Voice> Mix::beginMusic(double volume, std::unique_ptr<MusicStream> stream) {
    auto voice = std::make_shared<Voice>(volume);
    std::unique_lock lock(mutex_);
    music_ = {voice};
    std::swap(musicStream_, stream);
    // The stream that ends waits for its decoder, which the audio thread need not do.
    lock.unlock();
    return voice;
}

void Mix::render(std::span<std::int16_t> stereo) {
    const std::lock_guard lock(mutex_);
    if (musicStream_) musicStream_->read(stereo);
    effectSum_.assign(stereo.size() / 2, 0);
    for (Effect& effect : effects_) {
        if (!effect.addTo(effectSum_)) effect.playsLeft = 0;
    }
    std::erase_if(effects_, [](const Effect& effect) { return effect.playsLeft == 0; });

    const float step = music_.stepPerSample(effectSum_.size());
    for (std::size_t index = 0; index < effectSum_.size(); ++index) {
        music_.gain += step;
        for (std::int16_t& sample : stereo.subspan(2 * index, 2))
            sample = limited(sample * music_.gain + effectSum_[index]);
    }
}

bool Mix::Effect::addTo(std::span<float> sum) {
    const bool isStopped = fader.voice->isStopped();
    const Recording::State state = recording->state;
    // While decoding goes on, the effect waits without moving, unless it was stopped. A failed one
    // is dropped.
    if (state != Recording::State::ready) return state == Recording::State::decoding && !isStopped;

    const auto& samples = recording->samples;
    if (position >= samples.size()) return false;
    const float step = fader.stepPerSample(sum.size());
    for (float& total : sum) {
        fader.gain += step;
        total += samples[position] * fader.gain;
        if (++position < samples.size()) continue;
        if (--playsLeft == 0) return false;
        position = 0;
    }
    // A stopped voice has gain 0, so this last block has faded it out before it is dropped.
    return !isStopped;
}

} // namespace desktop
