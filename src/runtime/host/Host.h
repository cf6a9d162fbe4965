#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Audio;
class Storage;

/// Where the developer's diagnostic lines go.
class TraceLog {
public:
    virtual ~TraceLog() = default;
    virtual void write(std::string_view line) = 0;
};

/// The user's browser and mail program.
class Links {
public:
    virtual ~Links() = default;
    /// Opens the address in a new window. Throws Error when it is refused or cannot be opened.
    virtual void open(const std::string& address) = 0;
};

/// What is known of where the game runs.
struct Environment {
    /// The user's language as a lower-case ISO 639-1 code such as "de"; Chinese is "zh-CN" or "zh-TW".
    std::string systemLanguage = "en";
    /// The address from which the game file was loaded; empty on a desktop.
    std::string gameAddress{};
    /// The address of the page that embeds the game; none on a desktop.
    std::optional<std::string> pageAddress{};

    /// Calls into the embedding page's scripts. The one call that a page answers is the one for its address.
    std::optional<std::string> callPage(std::string_view function) const {
        return function == "window.location.href.toString" ? pageAddress : std::nullopt;
    }
};

/// What the program around the engine provides. The services must outlive the engine.
struct Host {
    Audio& audio;
    Storage& storage;
    Links& links;
    TraceLog& traceLog;
    Environment environment;
};

} // namespace rt
