#include "desktop/audio/Mixer.h"

#include "runtime/core/Error.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr int stereoChannels = 2;
/// 23 ms, a little less than a frame.
constexpr int samplesPerBlock = 1024;
/// More than a level uses at a time; about 100 KiB each.
constexpr std::size_t effectsKept = 16;

void renderBlock(void* mix, Uint8* bytes, int size) {
    const std::span block(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
    // SDL hands over the block as it was; without music the effects are mixed into silence.
    std::ranges::fill(block, 0);
    static_cast<Mix*>(mix)->render(block);
}

/// ALSA, below SDL, would fill the terminal with its search for a sound card. SDL reports how the search ended.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

Mixer::Mixer(std::filesystem::path folder, rt::TraceLog& traceLog) : folder_(std::move(folder)), traceLog_(traceLog) {
    snd_lib_error_set_handler(ignoreAlsaMessage);
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = stereoChannels;
    wanted.samples = samplesPerBlock;
    wanted.callback = renderBlock;
    wanted.userdata = &mix_;
    if (subsystem_.isRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        traceLog_.write(fmt::format("There is no audio device, so the game is silent: {}", SDL_GetError()));
        return;
    }
    decoder_.emplace(traceLog_);
    SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    decoder_.reset();
}

std::shared_ptr<rt::SoundChannel> Mixer::play(const std::string& name, const rt::Playback& playback) {
    if (!decoder_) return nullptr;
    if (name.starts_with("Music")) return playMusic(name, playback);
    auto recording = effect(name);
    if (recording->state == Recording::State::failed) return nullptr;
    return mix_.addEffect(std::move(recording), playback);
}

std::shared_ptr<const Recording> Mixer::effect(const std::string& name) {
    if (const auto kept = std::ranges::find(effects_, name, &Effect::name); kept != effects_.end()) {
        effects_.splice(effects_.begin(), effects_, kept);
    } else {
        effects_.push_front({name, decoder_->decode(fileOf(name))});
        if (effects_.size() > effectsKept) effects_.pop_back();
    }
    return effects_.front().recording;
}

std::shared_ptr<rt::SoundChannel> Mixer::playMusic(const std::string& name, const rt::Playback& playback) {
    try {
        return mix_.beginMusic(playback.volume, std::make_unique<MusicStream>(fileOf(name), playback, sampleRate));
    } catch (const rt::Error& error) {
        traceLog_.write(fmt::format("The music {} cannot be played: {}", fileOf(name).string(), error.what()));
        return nullptr;
    }
}

} // namespace desktop
