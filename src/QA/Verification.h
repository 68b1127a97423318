#pragma once

namespace Quorvel {
class Engine;
}

namespace Quorvel::QA {

/// Call once the first scene has loaded. Starts the verification run if the command line asks for it.
void AttachWhenRequested(Engine& engine);

}  // namespace Quorvel::QA
