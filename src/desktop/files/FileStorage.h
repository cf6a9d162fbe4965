#pragma once

#include "desktop/files/FolderLock.h"
#include "runtime/host/Storage.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

namespace desktop {

/// The folder of the player's progress: `$XDG_DATA_HOME/glimp-zorvo-space`.
std::filesystem::path playerDataFolder();

/// Keeps each storage object as NAME.json in a folder, and the good copy before it as NAME.json.bak.
///
/// A file that cannot be read is renamed to NAME.json.damaged-N and the copy is used. No fault of the disk reaches
/// the caller: it is told to the player through `warnings`. What has changed is written when the storage is destroyed.
class FileStorage final : public rt::Storage {
public:
    /// Throws rt::Error when another copy of the game uses the folder, since each would write over what the other won.
    FileStorage(std::filesystem::path folder, std::ostream& warnings);
    ~FileStorage() override;

    nlohmann::json& data(const std::string& name) override;
    void flush(const std::string& name) override;

private:
    struct Object;

    Object& open(const std::string& name);
    bool load(Object& object, const std::filesystem::path& file);
    void setAside(Object& object, const std::filesystem::path& file, const std::string& reason);
    void save(Object& object);
    void warnOfWriting(const std::string& warning);

    std::filesystem::path folder_;
    FolderLock lock_;
    std::ostream& warnings_;
    std::map<std::string, std::unique_ptr<Object>> objects_;
    bool hasWarnedOfWriting_ = false;
};

} // namespace desktop
