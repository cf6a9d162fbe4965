#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

/// What a console command does. The list is empty when no arguments were typed.
using ConsoleCommand = std::function<void(const std::vector<std::string>& arguments)>;

/// The console's commands by name. Registering a name again replaces its function and keeps its first hint.
class QX_RepositoryConsole {
public:
    struct Entry {
        ConsoleCommand function;
        std::string hint;
    };

    void add(const std::string& name, ConsoleCommand function, const std::string& hint) {
        entries_.try_emplace(name, Entry{nullptr, hint}).first->second.function = std::move(function);
    }

    /// Null when nothing is registered under that name.
    ConsoleCommand find(const std::string& name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second.function;
    }

    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

} // namespace game
