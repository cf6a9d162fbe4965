#pragma once

#include "desktop/audio/VorbisFile.h"
#include "runtime/host/Audio.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace desktop {

/// A piece of music in stereo, decoded on a thread of its own up to a second ahead, half a second at a time.
///
/// Decoded a block at a time on the audio thread, it would cost nearly twice as much: every 23 ms the decoder's tables
/// would have to come from memory again.
class MusicStream {
public:
    /// Throws `rt::Error` when the file cannot be read, or is not in stereo at `rate`.
    MusicStream(const std::filesystem::path& file, const rt::Playback& playback, int rate);

    /// For the audio thread: fills `stereo` with what comes next, and with silence past the end or while the decoder
    /// lags. Returns how many samples came from the music.
    std::size_t read(std::span<std::int16_t> stereo);

private:
    std::size_t room() const { return ring_.size() - (written_ - read_); }
    void decodeAhead(const std::stop_token& stop);
    /// Fills the ring's room. Tells whether the music goes on.
    bool decode();

    VorbisFile file_;
    int playsLeft_;
    std::vector<std::int16_t> ring_;
    /// Samples since the start: the decoder writes them, and the audio thread reads them.
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;
    std::mutex mutex_;
    std::condition_variable_any roomMade_;
    std::jthread thread_;
};

} // namespace desktop
