#include "QA/Suites/V016Suite.h"

namespace Quorvel::QA {

Step VerifyV016NavigationAndSelection(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
