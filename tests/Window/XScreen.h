#pragma once

#include "Base/Texture.h"

namespace Quorvel::Testing {

/// What the X server shows now. A source of its own keeps the X library's macros away from the tests.
Texture ReadXScreen();

}  // namespace Quorvel::Testing
