#pragma once

#include "Base/FileSystem.h"
#include "Base/NumberFormat.h"

namespace Quorvel::Platform {

/// Where this user's programs keep their data: $XDG_DATA_HOME, else ~/.local/share.
Path UserDataFolder();

/// The separators of the user's locale, or the invariant ones when it names none. The process's own locale is left
/// alone, so files are written alike everywhere.
NumberCulture UserNumberCulture();

}  // namespace Quorvel::Platform
