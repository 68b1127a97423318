#pragma once

#include <array>

#include "Core/Catalogue.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The ten managers, two to a page, each hired and cast by its own button.
class ManagersPage final : public HudPage {
public:
    static constexpr int CardsPerPage = 2;

    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    int ManagerPage() const { return page_; }
    /// Stores the page as it is; one outside 0 to 4 shows no card.
    void SetManagerPage(int page) { page_ = page; }
    /// Turns to the nearest page that exists.
    void ShowManagerPage(int page);

private:
    struct ManagerCard {
        UiRect* root = nullptr;
        Image* portrait = nullptr;
        Text* role = nullptr;
        Text* passive = nullptr;
        Text* spell = nullptr;
        Text* badge = nullptr;
        Text* status = nullptr;
        LabelledButton action;
        UiRect* timerTrack = nullptr;
        UiRect* timer = nullptr;
    };

    void BindCard(ScreenBinder& ui, UiRect& root, int manager);
    void HireOrCast(int manager) const;
    void RefreshCard(const Core::Economy& game, int manager) const;

    int page_ = 0;
    Text* summary_ = nullptr;
    Text* pager_ = nullptr;
    LabelledButton previous_;
    LabelledButton next_;
    std::array<ManagerCard, Core::Catalogue::ManagerCount> cards_;
};

}  // namespace Quorvel::UI
