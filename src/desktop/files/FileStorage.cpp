/*
 * Keeps JSON objects in memory and writes them back to the player's folder. `open` loads an object
 * at its first use, from its file or else from the previous copy, and `data` hands out its
 * properties for the caller to change. `flush` and the destructor go through `save`, which
 * compares the text with what was last stored and writes only a difference.
 */
#include "desktop/files/FileStorage.h"

#include "desktop/files/SafeFile.h"
#include "runtime/core/Error.h"
#include "runtime/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ostream>
#include <utility>

namespace desktop {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path previousCopyOf(const fs::path& file) {
    return file.string() + ".bak";
}

// Invalid UTF-8 is replaced, since dump would otherwise throw on it.
std::string textOf(const json& properties) {
    return properties.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

json parseObject(const std::string& text) {
    json properties = rt::parseJson(text);
    if (!properties.is_object()) throw rt::Error("it holds no JSON object");
    return properties;
}

} // namespace

fs::path playerDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    const fs::path dataHome = variable("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over, so with HOME=/home/player the folder is
    // /home/player/.local/share/glimp-zorvo-space.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "glimp-zorvo-space";
}

struct FileStorage::Object {
    fs::path file;
    json properties = json::object();
    /// The properties as they were last read or written; none while the disk has no good copy.
    std::optional<std::string> stored;
    /// False when a damaged file could not be set aside, so that saving would overwrite it.
    bool mayBeWritten = true;
};

FileStorage::FileStorage(fs::path folder, std::ostream& warnings)
    : folder_(std::move(folder)), lock_(folder_), warnings_(warnings) {}

FileStorage::~FileStorage() {
    for (const auto& [name, object] : objects_) save(*object);
}

json& FileStorage::data(const std::string& name) {
    return open(name).properties;
}

void FileStorage::flush(const std::string& name) {
    save(open(name));
}

FileStorage::Object& FileStorage::open(const std::string& name) {
    auto& object = objects_[name];
    if (!object) {
        object = std::make_unique<Object>();
        object->file = folder_ / (name + ".json");
        if (!load(*object, object->file) && load(*object, previousCopyOf(object->file))) {
            warnings_ << "Using the previous copy of " << object->file.string() << ".\n";
        }
    }
    return *object;
}

bool FileStorage::load(Object& object, const fs::path& file) {
    try {
        const auto text = readFile(file);
        // A missing file is no damage: nothing is set aside and no warning is given.
        if (!text) return false;
        object.properties = parseObject(*text);
        // Written out afresh rather than kept as read, so that a mere difference in layout does
        // not count as a change.
        object.stored = textOf(object.properties);
        return true;
    } catch (const std::exception& failure) {
        setAside(object, file, failure.what());
        return false;
    }
}

void FileStorage::setAside(Object& object, const fs::path& file, const std::string& reason) {
    std::error_code failure;
    fs::path aside;
    int number = 0;
    // Counts up to the first free name, so that earlier damaged files are kept: with .damaged-1
    // there, this one becomes .damaged-2.
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, failure));
    fs::rename(file, aside, failure);

    const std::string complaint = fmt::format("{} cannot be read ({}).", file.string(), reason);
    if (failure) {
        object.mayBeWritten = false;
        warnOfWriting(complaint + " It is left as it is, and progress will not be saved.");
    } else {
        warnings_ << complaint << " It is kept as " << aside.filename().string() << ".\n";
    }
}

void FileStorage::save(Object& object) {
    std::string text = textOf(object.properties);
    // An object with nothing stored is written only once it holds something, so merely asking for
    // a name creates no file.
    const bool hasChanged = object.stored ? text != *object.stored : !object.properties.empty();
    if (!hasChanged || !object.mayBeWritten) return;
    try {
        // The last good text goes into the copy first, so that it is still on disk if writing the
        // file itself fails.
        if (object.stored) replaceFile(previousCopyOf(object.file), *object.stored);
        replaceFile(object.file, text);
        // Reached only when both writes succeeded; after a failure the old text stays, and the
        // next save tries again.
        object.stored = std::move(text);
    } catch (const std::system_error& failure) {
        warnOfWriting(fmt::format("Progress cannot be saved ({}). The game goes on without saving.", failure.what()));
    }
}

void FileStorage::warnOfWriting(const std::string& warning) {
    // These warnings share one flag, so the player sees only the first, however many objects fail.
    if (!std::exchange(hasWarnedOfWriting_, true)) warnings_ << warning << '\n';
}

} // namespace desktop
