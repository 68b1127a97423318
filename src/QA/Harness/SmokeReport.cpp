/*
 * Supplies the report's fixed account of its coverage and turns the whole report into indented
 * JSON. The account is the default value of a report field, so a new report carries it from the
 * start.
 */
#include "QA/Harness/SmokeReport.h"

#include "Base/Json.h"

namespace Quorvel::QA {

// Nothing here is derived from the checks that ran: a run that stops at its first check carries
// the same text, and a change to the tour's coverage needs an edit here.
std::string DescribeScope() {
    // Adjacent literals join without a separator, which is why each piece but the last ends in a
    // space.
    return "A graphics-enabled player drives the real HUD with frame-separated events, and clicks a control only "
           "after a ray cast has found it frontmost. A fresh shop stays closed through the button-driven tour until "
           "the opening tour finishes. The run covers main-menu gating, settings, modal return origins, keyboard and "
           "pointer containment, sound toggles, save isolation, reset cancellation and replay entry. It opens the "
           "unconfigured cloud page and validates cloud payloads locally, without a network. It hires and activates "
           "all ten managers, and exercises production, delivery, customer orders, workshop specializations, rare "
           "lots, preview commerce, visual tiers and themes. It customizes the shop manager in the main-menu "
           "character creator, reads the regional maps and travels between markets. Saved states are compared "
           "exactly, field by field; only a double that was read back from JSON may differ, by one representable "
           "step. Legacy migration fixtures cover schemas 2 to 6, together with fallback recovery from unreadable "
           "files, offline simulation, renovation and reset. The progression fixture seeds only gold, research "
           "currency and the renovation gate; the rest of its progress is played. No user saves or preferences are "
           "read or written: every save of the run is a fixture in its output folder or a text in memory. Physical "
           "input, native mobile behaviour, billing and real advertisements lie outside this run.";
}

std::string SmokeReport::Text() const {
    // Gives the fields as they stand at the call, so Finish fills in the result, platform and
    // duration beforehand.
    return ToJson(*this, JsonStyle::Indented);
}

}  // namespace Quorvel::QA
