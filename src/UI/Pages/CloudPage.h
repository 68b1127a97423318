/*
 * Declares a HUD page that pairs widget handles with one CloudTransfers object, which holds the
 * state of the review. The refresh helpers can be const because they write through those handles
 * and leave the page's own members alone.
 */
#pragma once

#include "UI/Pages/CloudTransfers.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Copies of the shop in the player's account.
class CloudPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

private:
    void BindAccount(ScreenBinder& ui, UiRect& root);
    void BindSnapshot(ScreenBinder& ui, UiRect& root);
    void RefreshAccount() const;
    std::string StatusLine() const;
    void RefreshSnapshot() const;
    void RefreshControls() const;

    // Initialised through the base class, which is constructed before this member.
    CloudTransfers transfers_{Hud()};
    // Null until Bind, so Refresh must not run before it.
    Text* account_ = nullptr;
    Text* accountNote_ = nullptr;
    Text* status_ = nullptr;
    Text* localShop_ = nullptr;
    Text* recordTitle_ = nullptr;
    Text* recordDetails_ = nullptr;
    Text* pager_ = nullptr;
    Text* actionHint_ = nullptr;
    LabelledButton signIn_;
    LabelledButton signOut_;
    LabelledButton previous_;
    LabelledButton next_;
    LabelledButton review_;
    LabelledButton upload_;
    LabelledButton restore_;
};

}  // namespace Quorvel::UI
