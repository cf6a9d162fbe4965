#pragma once

#include "runtime/host/Audio.h"

#include <memory>
#include <string_view>

namespace game {

using SoundChannelPtr = std::shared_ptr<rt::SoundChannel>;

/// Plays the game's effects and music by name, as the player's settings allow. No operation throws.
class Sounds {
public:
    /// Each is enough never to end. An effect that is given more than 10000 loops goes into the loop register.
    static constexpr int effectLoops = 100000;
    static constexpr int musicLoops = 1000000;
    static constexpr int finalMusicLoops = 10000000;

    static void initSounds();
    /// Stops the music and the loops, and forgets everything.
    static void release();

    /// Gives null when the effect is unknown, switched off or delayed. A loop's key is `loopName`, or else `name`.
    static SoundChannelPtr playSound(std::string_view name, double volume = 1, double delaySeconds = 0,
                                     double startMilliseconds = 0, int loops = 0, std::string_view loopName = "");
    /// An endless effect, from now until its key is stopped.
    static SoundChannelPtr playLoop(std::string_view name, double volume = 1, std::string_view loopName = "") {
        return playSound(name, volume, 0, 0, effectLoops, loopName);
    }
    static void stopLoopSound(std::string_view key);
    /// The fade lasts `time` x 40 seconds.
    static void fadeAndStopLoopSound(std::string_view key, double time = 1);
    static void stopAllLoopSounds();
    /// Silences the running loops, or lets them be heard again, as the sound setting now says.
    static void turnOnOffLoops();

    /// Does nothing when that track is the current one, even if it was faded out or has ended.
    static void playMusic(std::string_view name, int loops = musicLoops, bool fadeIn = false);
    static void fadeMusic(double seconds = 1);
    /// Fades the running track in or out, as the music setting now says.
    static void turnOnOffMusic();
    static void stopMusic();
    static std::string_view currentMusic();
};

} // namespace game
