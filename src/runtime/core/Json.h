#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace rt {

/// Parses JSON that comes from a file. Throws Error, which names the line where the parser does.
nlohmann::json parseJson(std::string_view text);

} // namespace rt
