#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

namespace rt {

/// Writes a line to the developer's trace log.
void trace(std::string_view line);

template <class First, class... Rest>
void trace(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    trace(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// Counts a caught failure. The trace log gets `line`, unless it is empty, and then the reason.
void reportFailure(std::string_view line, const std::exception& failure);

/// Runs `work` and tells whether it ran to its end. A failure is reported and goes no further.
template <class Work>
bool guarded(std::string_view line, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(line, failure);
        return false;
    }
}

} // namespace rt
