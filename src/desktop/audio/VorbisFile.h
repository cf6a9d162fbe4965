#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace desktop {

/// An Ogg Vorbis file open for decoding into 16-bit samples, the channels interleaved.
class VorbisFile {
public:
    /// Throws `rt::Error` when the file cannot be read, or has not `channels` at `rate`.
    VorbisFile(const std::filesystem::path& file, int channels, int rate);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    /// Decodes what comes next into the start of `out`. Tells how many samples it wrote, 0 at the end, and nothing
    /// where the file is damaged.
    std::optional<std::size_t> read(std::span<std::int16_t> out);
    /// Tells whether the file goes on from there.
    bool seek(double seconds);
    /// The whole file from where it stands. Throws `rt::Error` where it is damaged.
    std::vector<std::int16_t> readAll();

private:
    std::unique_ptr<OggVorbis_File> file_;
    int channels_;
};

} // namespace desktop
