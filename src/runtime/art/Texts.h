#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// The texts that the player reads: a file CODE.json for each language, which maps keys to texts.
/// A language that names another in "@base" takes from it what it lacks, and one that the game's own type does not
/// cover names its font family in "@font".
class Texts {
public:
    static constexpr const char* sourceLanguage = "en_us";

    explicit Texts(const std::filesystem::path& folder);

    /// The language codes, the source language first.
    const std::vector<std::string>& languages() const { return languages_; }

    /// Falls back to the source language, and throws Error when that lacks the key too.
    const std::string& get(const std::string& language, const std::string& key) const;

    /// The font family of that language's texts, unless it leaves the choice to the art.
    std::optional<std::string> font(const std::string& language) const;

    /// A line for each key that a language lacks or that the source language does not know.
    std::vector<std::string> check() const;

private:
    const std::string* find(const std::string& language, const std::string& key) const;

    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string>> tables_;
};

} // namespace rt
