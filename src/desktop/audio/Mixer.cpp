#include "desktop/audio/Mixer.h"

#include "runtime/core/Error.h"

#include <SDL_mixer.h>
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
    static_cast<Mix*>(mix)->render({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

/// ALSA, below SDL, would fill the terminal with its search for a sound card. SDL reports how the search ended.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

Mixer::Mixer(std::filesystem::path folder, rt::TraceLog& traceLog) : folder_(std::move(folder)), traceLog_(traceLog) {
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (!subsystem_.isRunning() ||
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereoChannels, samplesPerBlock, nullptr, 0) != 0) {
        traceLog_.write(fmt::format("There is no audio device, so the game is silent: {}", SDL_GetError()));
        return;
    }
    // Else the first sound would set up the Vorbis decoder, which two threads must not do at once.
    Mix_Init(MIX_INIT_OGG);
    Mix_SetPostMix(renderBlock, &mix_);
    decoder_.emplace(traceLog_);
}

Mixer::~Mixer() {
    if (!decoder_) return;
    decoder_.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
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
