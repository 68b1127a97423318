#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The title menu's new-shop, sound and saves icons open their pages and change nothing.
Step VerifyVuruvovMenuShortcuts(RuntimeSmoke& run);
/// The same for the shop's ways into the boutique, and for the menu's icons over an established shop.
Step VerifyVuruvovGameplayShortcuts(RuntimeSmoke& run);

}  // namespace Quorvel::QA
