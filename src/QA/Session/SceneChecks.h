#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The scene is the one of that kind, with its own screen and one of each service.
void CheckSceneComposition(RuntimeSmoke& run, Runtime::ShopSceneKind kind);
/// Binding a copy of the HUD keeps a designer's edits and creates nothing.
void CheckAuthoredBindingPreservation(RuntimeSmoke& run);
/// The interface fits the window, and the floor takes most of it.
void CheckLayout(RuntimeSmoke& run);

}  // namespace Quorvel::QA
