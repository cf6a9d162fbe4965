#pragma once

#include "runtime/host/Host.h"

namespace desktop {

/// Whether an address is a well-formed http, https or mailto link. Anything else could start any program.
bool isSafeLink(std::string_view address);

/// Hands safe links to the desktop's browser or mail program, as an argument and never through a shell.
class BrowserLinks final : public rt::Links {
public:
    void open(const std::string& address) override;
};

} // namespace desktop
