#pragma once

namespace Quorvel {
class SceneOwner;
}

namespace Quorvel::QA {

/// Call once the first scene has loaded. Starts the verification run if the command line asks for it.
void AttachWhenRequested(SceneOwner& scene);

}  // namespace Quorvel::QA
