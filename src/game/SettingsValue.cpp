/*
 * Wraps parsed JSON together with its file and its key path, so that a failed check can say where
 * the bad value stands. fromFile makes the root, operator[] and items derive children with longer
 * paths, and the typed getters check the kind before converting. The failing checks end in fail,
 * which throws rt::Error. Values are not changed once built: laidOver merges into a copy.
 */
#include "game/SettingsValue.h"

#include "runtime/core/Error.h"
#include "runtime/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>

namespace game {

// The JSON is shared and const, so copying a SettingsValue copies a pointer and the two strings,
// not the tree.
SettingsValue::SettingsValue(nlohmann::json value, std::string file, std::string key)
    : value_(std::make_shared<const nlohmann::json>(std::move(value))), file_(std::move(file)), key_(std::move(key)) {}

SettingsValue SettingsValue::fromFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // The directory test is needed because on some platforms a stream opens on a directory and
    // fails only when it is read.
    if (!stream || std::filesystem::is_directory(file)) throw rt::Error(file.string() + ": cannot be read");
    try {
        return {rt::parseJson(std::string(std::istreambuf_iterator(stream), {})), file.string(), ""};
    } catch (const rt::Error& failure) {
        throw rt::Error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

// Recurses through the keys that this value has, so {"a": {"x": 5}} over {"a": {"x": 1, "y": 2}}
// gives x 5 and y 2. Where the base is an object, this value must be one too, as keys() fails
// otherwise, even for null. An optional key can be overridden only if the base lists it, if only
// as null.
SettingsValue SettingsValue::laidOver(const SettingsValue& base) const {
    if (!base.value_->is_object()) return *this;
    allowOnly(base.keys());
    nlohmann::json merged = *base.value_;
    for (const std::string& key : keys()) merged[key] = *(*this)[key].laidOver(base[key]).value_;
    return {std::move(merged), file_, key_};
}

SettingsValue::operator bool() const {
    return !value_->is_null();
}

const nlohmann::json& SettingsValue::object() const {
    if (!value_->is_object()) fail("must be an object");
    return *value_;
}

// A missing key gives a null value and does not throw; the complaint comes later from the getter
// that needs it. Only asking a member of something that is not an object fails here.
SettingsValue SettingsValue::operator[](const std::string& key) const {
    return {object().value(key, nlohmann::json()), file_, key_.empty() ? key : key_ + "." + key};
}

std::vector<std::string> SettingsValue::keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object().items()) keys.push_back(member.key());
    return keys;
}

void SettingsValue::allowOnly(const std::vector<std::string>& allowedKeys) const {
    for (const std::string& key : keys()) {
        // Failing on the member rather than on this object puts the full path of the unknown key
        // in the message.
        if (std::ranges::count(allowedKeys, key) == 0) (*this)[key].fail("is not a setting");
    }
}

std::vector<SettingsValue> SettingsValue::items() const {
    if (!value_->is_array()) fail("must be a list");
    std::vector<SettingsValue> items;
    for (const nlohmann::json& item : *value_) {
        // The size is read before the push, so it is the index of this item: the first in
        // "kit.brands" becomes "kit.brands[0]".
        items.push_back({item, file_, fmt::format("{}[{}]", key_, items.size())});
    }
    return items;
}

std::string SettingsValue::text() const {
    if (!value_->is_string() || *value_ == "") fail("must be a text that is not empty");
    return value_->get<std::string>();
}

bool SettingsValue::flag() const {
    if (!value_->is_boolean()) fail("must be true or false");
    return value_->get<bool>();
}

int SettingsValue::count() const {
    // The parser stores whole numbers from 0 up as unsigned, so -1 and 2.0 are both refused. The
    // range is compared as a double because converting first could wrap: 2147483647 passes and
    // 2147483648 does not.
    if (!value_->is_number_unsigned() || value_->get<double>() > std::numeric_limits<int>::max()) {
        fail("must be a whole number, 0 or more");
    }
    return value_->get<int>();
}

std::size_t SettingsValue::oneOf(const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, text());
    // fail does not return, so the end position is never handed back as an index.
    if (found == choices.end()) fail(fmt::format("must be one of {}", fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

void SettingsValue::fail(const std::string& complaint) const {
    throw rt::Error(fmt::format("{}: {} {}", file_, key_.empty() ? "the whole file" : key_, complaint));
}

} // namespace game
