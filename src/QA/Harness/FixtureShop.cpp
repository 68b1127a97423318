/*
 * Swaps shops of a step's own into the running session and puts the tour's economy back
 * afterwards.
 */
#include "QA/Harness/FixtureShop.h"

#include "Core/TutorialProgress.h"
#include "QA/Harness/SessionAccess.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {

Core::Economy NewOpenEconomy() {
    Core::Economy game;
    Core::TutorialProgress::Start(game.State());
    for (int lesson = 0; lesson < 5; ++lesson) Core::TutorialProgress::Advance(game.State());
    Core::TutorialProgress::Finish(game.State());
    return game;
}

// Holding the shared pointer keeps the tour's economy alive while fixtures take its place in the
// session.
FixtureShop::FixtureShop(RuntimeSmoke& run)
    : run_(run),
      app_(run.Session()),
      original_(run.App().SharedGame()),
      selectedStation_(run.Hud().SelectedStation()) {}

FixtureShop::~FixtureShop() {
    if (app_) RunLogged([this] { Restore(); });
}

void FixtureShop::Use(Core::Economy fixture) const {
    SessionAccess::SetGame(*app_, std::make_shared<Core::Economy>(std::move(fixture)));
}

Step FixtureShop::StartAtCounter(Core::Economy fixture) const {
    Use(std::move(fixture));
    run_.Hud().SelectStation(CounterStation);
    app_->PollMilestones();
    return RefreshAndWait(run_);
}

void FixtureShop::Restore() const {
    // The economy goes back first, so that the milestone poll and the HUD refresh below read the
    // tour's shop and not the fixture.
    SessionAccess::SetGame(*app_, original_);
    app_->PollMilestones();
    // Asked of the session directly because run_.Hud() would throw where this may simply stop.
    auto* hud = dynamic_cast<UI::ShopHud*>(app_->Hud());
    if (!hud) return;
    hud->ClosePopup();
    hud->DismissStationSelection();
    hud->SelectStation(selectedStation_);
    hud->Refresh();
}

}  // namespace Quorvel::QA
