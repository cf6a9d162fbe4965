#pragma once

#include "desktop/SdlHandle.h"
#include "desktop/audio/EffectDecoder.h"
#include "desktop/audio/Mix.h"

#include <list>
#include <optional>

namespace desktop {

/// Plays the files NAME.ogg of a folder on the audio device, or nothing when there is no device.
///
/// Music, whose names begin with "Music", is streamed, one piece at a time. An effect is decoded in the background
/// when it is played, and the latest few are kept. A missing or damaged file costs a line in the trace log, which must
/// bear being written from another thread.
class Mixer final : public rt::Audio {
public:
    Mixer(std::filesystem::path folder, rt::TraceLog& traceLog);
    ~Mixer() override;

    std::shared_ptr<rt::SoundChannel> play(const std::string& name, const rt::Playback& playback) override;

private:
    struct Effect {
        std::string name;
        std::shared_ptr<const Recording> recording;
    };

    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".ogg"); }
    std::shared_ptr<const Recording> effect(const std::string& name);
    std::shared_ptr<rt::SoundChannel> playMusic(const std::string& name, const rt::Playback& playback);

    std::filesystem::path folder_;
    rt::TraceLog& traceLog_;
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    Mix mix_;
    /// 0 when there is none.
    SDL_AudioDeviceID device_ = 0;
    /// There is one while the device is open.
    std::optional<EffectDecoder> decoder_;
    /// The one that was played last comes first.
    std::list<Effect> effects_;
};

} // namespace desktop
