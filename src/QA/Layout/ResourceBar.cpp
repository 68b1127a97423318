/*
 * Writes several balances straight into the state, redraws after each and checks that the resource
 * bar shows the number in full, then puts the original balance back.
 */
#include "QA/Layout/ResourceBar.h"

#include <fmt/core.h>

#include <array>

#include "Base/Utf8.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayoutChecks.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::QA {
namespace {

// The values run from a single digit to seven, so that both the shortest and a long number have to
// fit the same text area.
constexpr std::array EssenceBalances{0, 125, 12'345, 1'234'567};

void V017CheckResources(RuntimeSmoke& run) {
    Handle<Text> essence;
    for (Text* text : run.Hud().Root()->FindAll<Text>(Search::ActiveOnly)) {
        if (text->Name() == "Essence") essence = text;
    }
    // This comes before the lines that dereference the text, and it rejects a label that exists
    // but shows nothing.
    run.Require(essence && !Utf8::IsBlank(essence->GetText()), "Essence remains visible in the gameplay resource bar.");

    const int balance = run.State().essence;
    // Equal text is not enough, since the right string could still be cut off when drawn, so the
    // glyphs are checked as well.
    run.Require(
        essence->IsEnabled() && DrawsEveryGlyph(*essence) && essence->GetText() == UI::Number(balance),
        fmt::format("Essence balance {} generates visible numeric glyphs within its authored text area.", balance));
    const Button& gems = FindButton(run, "BoutiqueButton");
    run.Require(essence->Object().ScreenPosition().x < gems.Object().ScreenPosition().x,
                "The gem wallet sits to the right of Essence.");
    V017CheckSafeControl(run, gems);
}

}  // namespace

Step VerifyResourceBar(RuntimeSmoke& run) {
    const int essence = run.State().essence;
    for (const int balance : EssenceBalances) {
        run.State().essence = balance;
        // The balance was changed behind the interface's back, so without this refresh the check
        // could read the previous number.
        co_await RefreshAndWait(run);
        V017CheckResources(run);
    }
    run.State().essence = essence;
    // The second refresh brings the display back in line with the restored balance before the next
    // step runs.
    co_await RefreshAndWait(run);
}

}  // namespace Quorvel::QA
