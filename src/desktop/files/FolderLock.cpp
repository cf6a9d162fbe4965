#include "desktop/files/FolderLock.h"

#include "runtime/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace desktop {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    create_directories(folder, ignored);
    // Reading is enough for a lock, and works where the file is already there but the folder is read-only.
    constexpr mode_t readAndWriteForAll = 0666;
    descriptor_ =
        ::open((folder / "lock").c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, readAndWriteForAll);
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    const int failure = errno;
    ::close(std::exchange(descriptor_, -1));
    if (failure == EWOULDBLOCK) throw rt::Error(folder.string() + " is already in use by another copy of the game.");
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace desktop
