#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace rt {

/// Named storage objects, which keep their properties from one run to the next.
class Storage {
public:
    virtual ~Storage() = default;

    /// The properties of that object: a JSON object, empty at first, that stays valid as long as the storage.
    /// Changes to it are written by `flush`, or else when the program ends normally.
    virtual nlohmann::json& data(const std::string& name) = 0;

    /// Writes that object now. Never throws: when it cannot be written, play goes on from memory.
    virtual void flush(const std::string& name) = 0;
};

} // namespace rt
