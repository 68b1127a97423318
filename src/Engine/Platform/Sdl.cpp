/*
 * Turns SDL's last error into exceptions, and stops what it started, shutting SDL down entirely
 * once no subsystem runs.
 */
#include "Engine/Platform/Sdl.h"

#include <fmt/core.h>

#include "Base/Errors.h"

namespace Quorvel::Platform {

IOException SdlError(std::string_view failure) {
    return IOException(fmt::format("{} ({}).", failure, SDL_GetError()));
}

void ThrowSdlError(std::string_view failure) {
    throw SdlError(failure);
}

SdlSubsystem::SdlSubsystem(Uint32 subsystem, std::string_view failure) : subsystem_(subsystem) {
    // A throw here skips the destructor, so a failed start is not stopped.
    if (SDL_InitSubSystem(subsystem) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(subsystem_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace Quorvel::Platform
