#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A value in a settings file, which knows where it stands. Asking it for what it is not throws rt::Error with the
/// file and the key, such as "my.json: kit.brands[2].domain must be a text that is not empty".
class SettingsValue {
public:
    static SettingsValue fromFile(const std::filesystem::path& file);

    /// `base` with what this value says in its place. Objects are merged key by key and may bring no new key;
    /// anything else is replaced whole.
    SettingsValue laidOver(const SettingsValue& base) const;

    /// False when the value is missing or null.
    explicit operator bool() const;
    SettingsValue operator[](const std::string& key) const;
    std::vector<std::string> keys() const;
    void allowOnly(const std::vector<std::string>& allowedKeys) const;
    std::vector<SettingsValue> items() const;

    std::string text() const;
    bool flag() const;
    int count() const;
    /// The position of the text among those choices.
    std::size_t oneOf(const std::vector<std::string>& choices) const;

    [[noreturn]] void fail(const std::string& complaint) const;

private:
    SettingsValue(nlohmann::json value, std::string file, std::string key);
    const nlohmann::json& object() const;

    std::shared_ptr<const nlohmann::json> value_;
    std::string file_;
    std::string key_;
};

} // namespace game
