#include "QA/Suites/ShortcutSuite.h"

namespace Quorvel::QA {

Step VerifyVuruvovMenuShortcuts(RuntimeSmoke&) {
    co_return;
}

Step VerifyVuruvovGameplayShortcuts(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
