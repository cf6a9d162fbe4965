#pragma once

#include <functional>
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

/// Calls a function of the embedding page's scripts and gives its answer, which may be empty. Throws SecurityError when
/// the page forbids the call, and Error when it fails.
using PageCall = std::function<std::string(std::string_view function)>;

/// The scripts of a page that can only tell its address.
inline PageCall pageAt(std::string address) {
    return [address = std::move(address)](std::string_view function) {
        return function == "window.location.href.toString" ? address : "";
    };
}

/// What is known of where the game runs.
struct Environment {
    /// The user's language as a lower-case ISO 639-1 code such as "de"; Chinese is "zh-CN" or "zh-TW".
    std::string systemLanguage = "en";
    /// The address from which the game file was loaded; empty on a desktop.
    std::string gameAddress{};
    /// Empty when no page embeds the game, as on a desktop.
    PageCall callPage{};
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
