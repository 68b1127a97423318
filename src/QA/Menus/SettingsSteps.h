#pragma once

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// Settings and the other pages of a fresh title menu are modal, and every way out leads back to the menu.
Step VerifyMenuSettings(RuntimeSmoke& run);

// These two start and end on the Settings page, over the title menu or over the shop.

/// The policy links can be seen and pressed, and change nothing.
Step VerifyPolicyLinks(RuntimeSmoke& run);
/// Without a cloud service, the cloud page says so and offers no transfer.
Step VerifyUnconfiguredCloud(RuntimeSmoke& run);

}  // namespace Quorvel::QA
