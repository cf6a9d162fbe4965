#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

template <auto release>
struct SdlRelease {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of SDL's, which `release` frees.
template <class Object, auto release>
using SdlHandle = std::unique_ptr<Object, SdlRelease<release>>;

/// Keeps a part of SDL running. When it could not be started, SDL_GetError() tells why.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), isRunning_(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (isRunning_) SDL_QuitSubSystem(flag_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool isRunning() const { return isRunning_; }

private:
    Uint32 flag_;
    bool isRunning_;
};

} // namespace desktop
