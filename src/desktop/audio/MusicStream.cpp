/*
 * Streams music through a ring buffer between one decoding thread and one reader. `written_` and
 * `read_` only grow; their difference is what lies ready, and their remainder by the ring's size
 * is the place in it.
 */
#include "desktop/audio/MusicStream.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int stereo = 2;

} // namespace

MusicStream::MusicStream(const std::filesystem::path& file, const rt::Playback& playback, int rate)
    : file_(file, stereo, rate), playsLeft_(std::max(1, playback.loops)),
      ring_(static_cast<std::size_t>(stereo * rate)) {
    // Done before the thread starts, since from then on the thread uses the file.
    if (!file_.seek(std::max(0.0, playback.startMilliseconds) / 1000))
        throw rt::Error("it cannot be played from there");
    thread_ = std::jthread([this](const std::stop_token& stop) { decodeAhead(stop); });
}

std::size_t MusicStream::read(std::span<std::int16_t> out) {
    const std::size_t first = read_;
    const std::size_t count = std::min(written_ - first, out.size());
    const std::size_t start = first % ring_.size();
    // With a ring of 88200, a read of 2048 at 88000 takes 200 samples from the end and 1848 from
    // the beginning.
    const std::size_t beforeWrap = std::min(count, ring_.size() - start);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(start), beforeWrap, out.begin());
    std::copy_n(ring_.begin(), count - beforeWrap, out.begin() + static_cast<std::ptrdiff_t>(beforeWrap));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0);
    // Moved on only after copying, as the decoder may overwrite whatever counts as read.
    read_ = first + count;
    if (room() >= ring_.size() / 2) {
        // Without the lock, the notice could fall between the decoder's check and its sleep, and
        // be lost.
        const std::lock_guard lock(mutex_);
        roomMade_.notify_one();
    }
    return count;
}

void MusicStream::decodeAhead(const std::stop_token& stop) {
    do {
        std::unique_lock lock(mutex_);
        if (!roomMade_.wait(lock, stop, [this] { return room() >= ring_.size() / 2; })) return;
    } while (decode());
}

bool MusicStream::decode() {
    for (std::size_t wanted = room(); wanted > 0;) {
        const std::size_t at = written_ % ring_.size();
        const std::size_t upToWrap = std::min(wanted, ring_.size() - at);
        const auto samples = file_.read(std::span(ring_).subspan(at, upToWrap));
        if (!samples) return false;
        if (*samples == 0) {
            if (--playsLeft_ == 0 || !file_.seek(0)) return false;
            continue;
        }
        written_ += *samples;
        wanted -= *samples;
    }
    return true;
}

} // namespace desktop
