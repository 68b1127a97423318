#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Host.h"

namespace Quorvel::Platform {

/// An argument that the game reads for itself.
struct GameArgument {
    std::string_view name;
    std::string_view value;  ///< What the help calls the word after it; empty for a flag.
    std::string_view help;
};

struct ProgramInfo {
    std::string title;
    std::string command;  ///< Also the name of the data folder.
    std::string version;
    std::vector<GameArgument> gameArguments;
};

/// The device that the player asked the program to be.
struct Options {
    ScreenMetrics screen;
    LaunchInfo launch;
};

/// Reads the arguments after the program's name, and warns of those that nobody knows. Gives nothing once it has
/// printed the help or the version. Throws ArgumentException for a malformed value.
std::optional<Options> ReadCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments);

}  // namespace Quorvel::Platform
