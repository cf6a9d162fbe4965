/*
 * Loads a table of texts for each language and answers lookups from them. The constructor fills
 * tables_, keyed by file name without extension, and refuses a folder that lacks the source
 * language; afterwards the tables do not change. get, font and check all go through find, which
 * follows a language's "@base" from table to table.
 */
#include "runtime/art/Texts.h"

#include "runtime/art/XmlFile.h"
#include "runtime/core/Error.h"
#include "runtime/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

constexpr const char* baseKey = "@base";
constexpr const char* fontKey = "@font";

} // namespace

Texts::Texts(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        try {
            const nlohmann::json texts = parseJson(readFile(entry.path()));
            if (!texts.is_object()) throw Error("it holds no JSON object");
            for (const auto& [key, text] : texts.items()) {
                if (!text.is_string()) throw Error(fmt::format("'{}' must be a text", key));
            }
            // Every value has been checked to be a string by now, so the conversion to a map of
            // strings fits.
            texts.get_to(tables_[entry.path().stem().string()]);
        } catch (const Error& error) {
            throw Error(fmt::format("{}: {}", entry.path().string(), error.what()));
        }
    }
    if (!tables_.contains(sourceLanguage))
        throw Error(fmt::format("{} has no {}.json", folder.string(), sourceLanguage));
    languages_.emplace_back(sourceLanguage);
    // The map is sorted, so the other languages follow in the order of their codes, whatever order
    // the folder gave.
    for (const auto& entry : tables_) {
        if (entry.first != sourceLanguage) languages_.push_back(entry.first);
    }
}

// The language's own bases come before the source language, and an unknown language goes straight
// to the latter. The reference points into tables_ and lasts as long as this object.
const std::string& Texts::get(const std::string& language, const std::string& key) const {
    if (const std::string* text = find(language, key)) return *text;
    if (const std::string* text = find(sourceLanguage, key)) return *text;
    throw Error(fmt::format("there is no text '{}'", key));
}

std::optional<std::string> Texts::font(const std::string& language) const {
    // A font may be inherited through "@base", but unlike a text it does not fall back to the
    // source language.
    const std::string* family = find(language, fontKey);
    return family ? std::optional(*family) : std::nullopt;
}

const std::string* Texts::find(const std::string& language, const std::string& key) const {
    auto table = tables_.find(language);
    // Counting the steps ends a ring of bases.
    for (std::size_t step = 0; table != tables_.end() && step < tables_.size(); ++step) {
        if (const auto text = table->second.find(key); text != table->second.end()) return &text->second;
        const auto base = table->second.find(baseKey);
        table = base == table->second.end() ? tables_.end() : tables_.find(base->second);
    }
    return nullptr;
}

std::vector<std::string> Texts::check() const {
    std::vector<std::string> faults;
    const auto& source = tables_.at(sourceLanguage);
    for (const auto& [language, table] : tables_) {
        for (const auto& entry : source) {
            // A key that a base supplies is not missing. The second loop looks only at the table's
            // own keys, so a stray key is reported just for the file that holds it.
            if (!find(language, entry.first))
                faults.push_back(fmt::format("text/{}.json: '{}' is missing", language, entry.first));
        }
        for (const auto& entry : table) {
            if (entry.first == baseKey || entry.first == fontKey || source.contains(entry.first)) continue;
            faults.push_back(
                fmt::format("text/{}.json: '{}' is not a key of {}.json", language, entry.first, sourceLanguage));
        }
    }
    return faults;
}

} // namespace rt
