/*
 * Plays effects and one music track through the audio host, looking each name up in a table that
 * initSounds has to fill first. Effects with a very high loop count are also registered, so that
 * they can be stopped, faded or silenced by key. Music has a single channel and a remembered track
 * name. Delayed effects and the ends of loop fades share one scope, which release ends.
 */
#include "game/general/sounds/Sounds.h"

#include "game/general/GameMechanics.h"
#include "game/general/sounds/SoundTable.h"
#include "runtime/Engine.h"
#include "runtime/tween/Tweens.h"

#include <algorithm>

namespace game {
namespace {

using namespace rt::literals;

// Playback with exactly this many loops is not registered; one more is.
constexpr int mostUnregisteredLoops = 10000;
constexpr rt::Duration trackFadeIn = 5_s;
constexpr rt::Duration switchOnFade = 3_s;
constexpr rt::Duration switchOffFade = 1.5_s;

/// An endless effect that is playing.
struct Loop {
    /// Empty once a newer loop has taken the key.
    std::string key;
    SoundChannelPtr channel;
    double volume = 1;
    bool isFading = false;
};

SoundTable sndObj;
SoundChannelPtr chMusig;
std::string currentTrack;
std::vector<Loop> objLoopSounds;
/// Owns the delays of effects and the ends of fades.
rt::Scope pending;

rt::Audio& audio() {
    return rt::engine().host().audio;
}

rt::Tween& fade(const SoundChannelPtr& channel, double volume, rt::Duration time) {
    return rt::engine().tweens().addVolume(channel, volume, {.time = time, .ease = rt::linear});
}

/// The end of a level removes every tween, but must not leave the music half faded.
void fadeMusicTo(double volume, rt::Duration time) {
    if (chMusig) fade(chMusig, volume, time).lasting();
}

Loop* findLoop(std::string_view key) {
    const auto found = std::ranges::find(objLoopSounds, key, &Loop::key);
    return found == objLoopSounds.end() ? nullptr : &*found;
}

template <class Condition>
void stopLoopsIf(Condition condition) {
    // The condition is tested twice for each loop, first to stop its channel and then to erase it,
    // so it must give the same answer both times.
    for (const Loop& loop : objLoopSounds) {
        if (condition(loop)) loop.channel->stop();
    }
    std::erase_if(objLoopSounds, condition);
}

SoundChannelPtr startEffect(const std::string& name, const rt::Playback& playback, const std::string& loopKey) {
    SoundChannelPtr channel;
    rt::guarded("------------>Ошибка воспроизведения звука " + name,
                [&] { channel = audio().play(sndObj.at(name).symbol, playback); });
    // The channel is null when playing failed, and then there is nothing to register.
    if (channel && playback.loops > mostUnregisteredLoops) {
        // The older loop plays on without its key. Stopping by name now reaches the new one, while
        // stopAllLoopSounds and turnOnOffLoops still reach both.
        if (Loop* replaced = findLoop(loopKey)) replaced->key.clear();
        objLoopSounds.push_back({loopKey, channel, playback.volume});
    }
    return channel;
}

} // namespace

void Sounds::initSounds() {
    sndObj = makeSoundTable();
}

// Ending `pending` also cancels effects whose delay is still running. With the table empty, names
// are unknown until initSounds is called again.
void Sounds::release() {
    stopAllLoopSounds();
    stopMusic();
    pending.end();
    currentTrack.clear();
    sndObj.clear();
}

SoundChannelPtr Sounds::playSound(std::string_view name, double volume, double delaySeconds, double startMilliseconds,
                                  int loops, std::string_view loopName) {
    if (!sndObj.contains(name)) {
        rt::trace("Ошибка!!!  {}  звук отсутствует!", name);
        return nullptr;
    }
    if (!GameMechanics::gameData.soundState) return nullptr;

    // Names are copied into strings, since the caller's views may no longer be valid when a
    // delayed start runs.
    const auto start = [name = std::string(name), playback = rt::Playback{volume, startMilliseconds, loops},
                        key = std::string(loopName.empty() ? name : loopName)] {
        return startEffect(name, playback, key);
    };
    if (delaySeconds <= 0) return start();
    rt::delay(pending, rt::frames(delaySeconds * GameMechanics::FPS), start);
    return nullptr;
}

void Sounds::stopLoopSound(std::string_view key) {
    stopLoopsIf([key](const Loop& loop) { return loop.key == key; });
}

void Sounds::fadeAndStopLoopSound(std::string_view key, double time) {
    Loop* loop = findLoop(key);
    if (!loop) return;
    loop->isFading = true;
    // The finished loop is found by its channel and not by its key, because a newer loop may have
    // taken the key during the fade. The raw pointer is only compared.
    fade(loop->channel, 0, rt::seconds(time * GameMechanics::FPS)).then(pending, [faded = loop->channel.get()] {
        stopLoopsIf([faded](const Loop& other) { return other.channel.get() == faded; });
    });
}

void Sounds::stopAllLoopSounds() {
    stopLoopsIf([](const Loop&) { return true; });
}

void Sounds::turnOnOffLoops() {
    // Fading loops are stopped at once; otherwise the line below would set them back to full
    // volume.
    stopLoopsIf([](const Loop& loop) { return loop.isFading; });
    for (const Loop& loop : objLoopSounds) {
        // A silenced loop keeps running at volume 0, which is why it can be heard again later.
        loop.channel->setVolume(GameMechanics::gameData.soundState ? loop.volume : 0);
    }
}

void Sounds::playMusic(std::string_view name, int loops, bool fadeIn) {
    if (name == currentTrack) return;
    rt::guarded(fmt::format("------------>ОШИБКА ВОСПРОИЗВЕДЕНИЯ МУЗЫКИ  {}", name), [&] {
        // The lookup comes before stopMusic: an unknown name throws here and leaves the present
        // track playing.
        const LibrarySound& track = sndObj.at(std::string(name));
        stopMusic();
        currentTrack = name;
        const bool isOn = GameMechanics::gameData.musicState;
        // With music switched off the track still starts, at 0, so that turnOnOffMusic can fade it
        // in later. "MusicGame" with `fadeIn` starts at 0 and rises to 0.8 in five seconds.
        chMusig = audio().play(track.symbol, {.volume = isOn && !fadeIn ? track.trackVolume : 0, .loops = loops});
        if (isOn && fadeIn) fadeMusicTo(track.trackVolume, trackFadeIn);
    });
}

void Sounds::fadeMusic(double seconds) {
    fadeMusicTo(0, rt::seconds(seconds));
}

void Sounds::turnOnOffMusic() {
    if (!chMusig) return;
    if (GameMechanics::gameData.musicState) {
        fadeMusicTo(sndObj.at(currentTrack).trackVolume, switchOnFade);
    } else {
        fadeMusicTo(0, switchOffFade);
    }
}

void Sounds::stopMusic() {
    // The channel is taken out before it is stopped, so a second call finds nothing to do.
    if (chMusig) std::exchange(chMusig, nullptr)->stop();
}

std::string_view Sounds::currentMusic() {
    return currentTrack;
}

} // namespace game
