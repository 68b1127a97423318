/*
 * Finds the user's data folder and number separators from environment variables, the password
 * database and the locale.
 */
#include "Engine/Platform/UserEnvironment.h"

#include <langinfo.h>
#include <pwd.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

#include "Base/Errors.h"
#include "Base/ScopeExit.h"

namespace Quorvel::Platform {
namespace {

/// A relative folder would move the saves with the working folder, so it counts as none.
Path AbsoluteOrEmpty(const char* folder) {
    return folder && Path(folder).is_absolute() ? Path(folder) : Path();
}

// HOME comes first; when it is unset, empty or relative, the password entry of the real user ID
// decides, and without one this throws.
Path HomeFolder() {
    if (Path home = AbsoluteOrEmpty(std::getenv("HOME")); !home.empty()) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw IOException("There is no home folder to keep the shop in; set XDG_DATA_HOME.");
}

}  // namespace

Path UserDataFolder() {
    const Path chosen = AbsoluteOrEmpty(std::getenv("XDG_DATA_HOME"));
    // With XDG_DATA_HOME set to "data", which is relative, and HOME to "/home/u", this gives
    // "/home/u/.local/share".
    return chosen.empty() ? HomeFolder() / ".local/share" : chosen;
}

NumberCulture UserNumberCulture() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return NumberCulture::Invariant();
    const ScopeExit release([&] { freelocale(locale); });
    const NumberCulture culture{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
    // A "." with no group separator is what the C locale has, so it counts as no choice by the
    // user.
    const bool plainC = culture.decimalSeparator == "." && culture.groupSeparator.empty();
    return plainC ? NumberCulture::Invariant() : culture;
}

}  // namespace Quorvel::Platform
