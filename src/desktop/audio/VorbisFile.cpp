/*
 * Wraps libvorbisfile for files of one expected layout. The constructor refuses any other channel
 * count or rate, so callers need no conversion. `read` and `readAll` both go on from the current
 * position, which `seek` moves.
 */
#include "desktop/audio/VorbisFile.h"

#include "runtime/core/Error.h"

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace desktop {
namespace {

constexpr int bytesPerSample = 2;

std::string channelsName(int channels) {
    return channels == 1 ? "mono" : channels == 2 ? "stereo" : fmt::format("{} channels", channels);
}

} // namespace

VorbisFile::VorbisFile(const std::filesystem::path& file, int channels, int rate)
    : file_(std::make_unique<OggVorbis_File>()), channels_(channels) {
    if (ov_fopen(file.c_str(), file_.get()) != 0) throw rt::Error("it is not an Ogg Vorbis file that can be read");
    const vorbis_info* info = ov_info(file_.get(), -1);
    if (info && info->channels == channels && info->rate == rate) return;
    // The destructor does not run when the constructor throws, so the decoder's state is released
    // here.
    ov_clear(file_.get());
    throw rt::Error(fmt::format("it is not in {} at {} Hz", channelsName(channels), rate));
}

VorbisFile::~VorbisFile() {
    ov_clear(file_.get());
}

std::optional<std::size_t> VorbisFile::read(std::span<std::int16_t> out) {
    constexpr int isBigEndian = std::endian::native == std::endian::big;
    for (;;) {
        int section = 0;
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(out.data()), static_cast<int>(out.size_bytes()),
                                   isBigEndian, bytesPerSample, 1, &section);
        // A hole is a gap in the data after which decoding can go on, so it is skipped; other
        // negative results end the reading.
        if (bytes == OV_HOLE) continue;
        if (bytes < 0) return std::nullopt;
        return static_cast<std::size_t>(bytes) / bytesPerSample;
    }
}

bool VorbisFile::seek(double seconds) {
    return ov_time_seek(file_.get(), seconds) == 0;
}

std::vector<std::int16_t> VorbisFile::readAll() {
    const ogg_int64_t frames = ov_pcm_total(file_.get(), -1) - ov_pcm_tell(file_.get());
    // The total can be a negative error code, which becomes 0 here. Two seconds of mono at 44100
    // Hz need 88200 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<ogg_int64_t>(frames, 0)) * channels_);
    std::size_t written = 0;
    while (written < samples.size()) {
        const auto count = read(std::span(samples).subspan(written));
        if (!count) throw rt::Error("it is damaged");
        if (*count == 0) break;
        written += *count;
    }
    // The file may end before the length it claims, so the unfilled tail is cut off.
    samples.resize(written);
    return samples;
}

} // namespace desktop
