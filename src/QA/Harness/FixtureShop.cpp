#include "QA/Harness/FixtureShop.h"

#include "Core/TutorialProgress.h"
#include "QA/Harness/SessionAccess.h"

namespace Quorvel::QA {

Core::Economy NewOpenEconomy() {
    Core::Economy game;
    Core::TutorialProgress::Start(game.State());
    for (int lesson = 0; lesson < 5; ++lesson) Core::TutorialProgress::Advance(game.State());
    Core::TutorialProgress::Finish(game.State());
    return game;
}

FixtureShop::FixtureShop(RuntimeSmoke& run)
    : app_(run.Session()), original_(run.App().SharedGame()), selectedStation_(run.Hud().SelectedStation()) {}

FixtureShop::~FixtureShop() {
    if (app_) RunLogged([this] { Restore(); });
}

void FixtureShop::Use(Core::Economy fixture) const {
    SessionAccess::SetGame(*app_, std::make_shared<Core::Economy>(std::move(fixture)));
}

void FixtureShop::Restore() const {
    SessionAccess::SetGame(*app_, original_);
    app_->PollMilestones();
    auto* hud = dynamic_cast<UI::ShopHud*>(app_->Hud());
    if (!hud) return;
    hud->ClosePopup();
    hud->DismissStationSelection();
    hud->SelectStation(selectedStation_);
    hud->Refresh();
}

}  // namespace Quorvel::QA
