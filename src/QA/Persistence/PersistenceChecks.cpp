/*
 * Defines a check with an empty body, which ignores its run.
 */
#include "QA/Persistence/PersistenceChecks.h"

namespace Quorvel::QA {

void CheckPersistence(RuntimeSmoke&) {}

}  // namespace Quorvel::QA
