#pragma once

#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// The logo, the location line, the wallet, the save line and the toast.
class ShopHeader {
public:
    ShopHeader(HudHost& hud, const VuruvovTitles& titles) : hud_(hud), titles_(titles) {}

    void BuildHeader(ScreenBinder& ui, UiRect& root);
    void Refresh(const Core::Economy& game);

    /// The line that carries the toast.
    UiRect& Notice() const { return notice_->Object(); }
    bool IsNoticeShown() const { return notice_ && notice_->Object().IsActiveInHierarchy(); }

private:
    void BindWallet(ScreenBinder& ui, UiRect& root);
    void RefreshWallet(const Core::Economy& game) const;
    void RefreshLocation(const Core::Economy& game) const;
    void RefreshNotice(const Core::Economy& game) const;

    HudHost& hud_;
    const VuruvovTitles& titles_;
    Text* town_ = nullptr;
    Text* gold_ = nullptr;
    Text* income_ = nullptr;
    Text* essence_ = nullptr;
    Text* gemsLabel_ = nullptr;
    Text* saveStatus_ = nullptr;
    Text* notice_ = nullptr;
};

}  // namespace Quorvel::UI
