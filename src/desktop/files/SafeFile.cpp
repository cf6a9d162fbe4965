#include "desktop/files/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// An open file whose calls throw when they fail. Opening never waits, not even for a pipe.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path_(path) {
        descriptor_ = checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, readAndWriteForAll); });
    }
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string read() const {
        std::string contents;
        std::array<char, 4096> block{};
        while (const auto size = checked([&] { return ::read(descriptor_, block.data(), block.size()); })) {
            contents.append(block.data(), size);
        }
        return contents;
    }
    void write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(checked([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
    }
    void sync() const {
        checked([&] { return ::fsync(descriptor_); });
    }
    void requireRegularFile() const {
        struct stat status {};
        checked([&] { return ::fstat(descriptor_, &status); });
        if (!S_ISREG(status.st_mode))
            throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                    path_.string() + " is not a regular file");
    }

    /// Not every file system can lock or sync a folder, and saving does not depend on either.
    void lockIfPossible() const { ::flock(descriptor_, LOCK_EX); }
    void syncIfPossible() const { ::fsync(descriptor_); }

private:
    static constexpr mode_t readAndWriteForAll = 0666;

    template <class Call>
    std::invoke_result_t<Call> checked(Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (const int code = errno; code != EINTR)
                throw std::system_error(code, std::generic_category(), path_.string());
        }
    }

    fs::path path_;
    int descriptor_ = -1;
};

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const OpenFile opened(file, O_RDONLY);
    opened.requireRegularFile();
    return opened.read();
}

void replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.lockIfPossible(); // A second copy of the game would use the same temporary file.

    // Whatever has that name (left by a crash, or planted as a link) is removed, never followed or written to.
    const fs::path temporary = file.string() + ".tmp";
    ::unlink(temporary.c_str());
    try {
        const OpenFile written(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        written.write(contents);
        written.sync();
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    folder.syncIfPossible();
}

} // namespace desktop
