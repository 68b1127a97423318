#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "Base/Errors.h"

// Ownership and errors for SDL's C interface. Private to this folder: no header used elsewhere includes it.

namespace Quorvel::Platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// A sentence made of `failure` and SDL's own reason.
IOException SdlError(std::string_view failure);
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Takes over what an SDL function has just made, or throws if it made nothing.
template <class T>
SdlPtr<T> Own(T* created, std::string_view failure) {
    if (!created) ThrowSdlError(failure);
    return SdlPtr<T>(created);
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, std::string_view failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    Uint32 subsystem_;
};

}  // namespace Quorvel::Platform
