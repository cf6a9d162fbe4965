#include "desktop/audio/MusicStream.h"

#include "runtime/core/Error.h"

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace desktop {
namespace {

constexpr int stereo = 2;
constexpr int bytesPerSample = 2;

} // namespace

MusicStream::MusicStream(const std::filesystem::path& file, const rt::Playback& playback, int rate)
    : file_(std::make_unique<OggVorbis_File>()), playsLeft_(std::max(1, playback.loops)),
      ring_(static_cast<std::size_t>(stereo * rate)) {
    if (ov_fopen(file.c_str(), file_.get()) != 0) throw rt::Error("it is not an Ogg Vorbis file that can be read");
    const vorbis_info* info = ov_info(file_.get(), -1);
    const bool fits = info && info->channels == stereo && info->rate == rate;
    if (!fits || ov_time_seek(file_.get(), std::max(0.0, playback.startMilliseconds) / 1000) != 0) {
        ov_clear(file_.get());
        throw rt::Error(fits ? "it cannot be played from there" : fmt::format("it is not in stereo at {} Hz", rate));
    }
    thread_ = std::jthread([this](const std::stop_token& stop) { decodeAhead(stop); });
}

MusicStream::~MusicStream() {
    thread_ = {};
    ov_clear(file_.get());
}

std::size_t MusicStream::read(std::span<std::int16_t> out) {
    const std::size_t first = read_;
    const std::size_t count = std::min(written_ - first, out.size());
    const std::size_t start = first % ring_.size();
    const std::size_t beforeWrap = std::min(count, ring_.size() - start);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(start), beforeWrap, out.begin());
    std::copy_n(ring_.begin(), count - beforeWrap, out.begin() + static_cast<std::ptrdiff_t>(beforeWrap));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0);
    read_ = first + count;
    if (room() >= ring_.size() / 2) {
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
    constexpr int isBigEndian = std::endian::native == std::endian::big;
    for (std::size_t wanted = room(); wanted > 0;) {
        const std::size_t at = written_ % ring_.size();
        const std::size_t upToWrap = std::min(wanted, ring_.size() - at);
        int section = 0;
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(&ring_[at]), static_cast<int>(upToWrap * bytesPerSample),
                    isBigEndian, bytesPerSample, 1, &section);
        if (bytes == OV_HOLE) continue;
        if (bytes < 0) return false;
        if (bytes == 0) {
            if (--playsLeft_ == 0 || ov_pcm_seek(file_.get(), 0) != 0) return false;
            continue;
        }
        const auto samples = static_cast<std::size_t>(bytes) / bytesPerSample;
        written_ += samples;
        wanted -= samples;
    }
    return true;
}

} // namespace desktop
