#pragma once

#include "runtime/host/Host.h"

#include <fmt/core.h>

#include <cstdio>

namespace desktop {

/// The trace log on standard error, or nowhere. Any thread may write to it.
class ConsoleTraceLog final : public rt::TraceLog {
public:
    explicit ConsoleTraceLog(bool isOn) : isOn_(isOn) {}

    void write(std::string_view line) override {
        if (isOn_) std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }

private:
    bool isOn_;
};

} // namespace desktop
