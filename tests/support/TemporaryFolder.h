/*
 * Gives a test a uniquely named folder on disk, which is made with the object and deleted with its
 * contents when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tests {

/// An empty folder that goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvo-test-XXXXXX";
        // `mkdtemp` replaces the six X in place, so it needs a writable string, which then holds
        // the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the same folder a second time, while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    void write(const std::string& name, const std::string& contents) const { std::ofstream(path / name) << contents; }

    std::filesystem::path path;
};

} // namespace tests
