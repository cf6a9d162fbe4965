#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// The contents of a file, or none when there is no such file. Throws std::system_error when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file, making its folder if need be. Wherever the program or the machine stops, the file holds either
/// the old contents or the new. Throws std::system_error, leaving the old ones.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace desktop
