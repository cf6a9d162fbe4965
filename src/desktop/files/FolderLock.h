#pragma once

#include <filesystem>

namespace desktop {

/// Keeps other copies of the game out of a folder while it lives, through the folder's file `lock`. The system lets
/// go of it when the program ends, however it ends.
class FolderLock {
public:
    /// Throws rt::Error when another copy holds the folder. Where the folder cannot be locked at all (it cannot be
    /// made, it is read-only or its file system has no locks), nothing is held and the game goes on as it can.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace desktop
