#include "QA/Suites/GlassSuite.h"

namespace Quorvel::QA {

Step VerifyVuruvovGlassDirectStationFlow(RuntimeSmoke&) {
    co_return;
}

Step VerifyVuruvovGlassLayout(RuntimeSmoke&) {
    co_return;
}

}  // namespace Quorvel::QA
