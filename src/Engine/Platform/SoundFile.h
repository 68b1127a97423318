#pragma once

#include "Base/FileSystem.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Platform {

/// Reads a file of one or two channels of 16-bit samples, and names the clip after it. Throws for any other file.
AudioClip ReadWav(const Path& file);

/// The folder must exist. Samples beyond -1 and 1 are clipped.
void WriteWav(const AudioClip& clip, const Path& file);

}  // namespace Quorvel::Platform
