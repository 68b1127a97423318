#pragma once

#include <array>

#include "UI/Pages/PopupPages.h"

namespace Quorvel::UI {

class ShopPopupLayout;

/// The one panel, over a dimmed backdrop, that shows a page at a time.
class PopupFrame final : public ScreenPart {
public:
    explicit PopupFrame(HudHost& hud) : hud_(hud), pages_(hud) {}

    /// Binds the frame and the pages of the HUD's kind of screen, and leaves it hidden.
    void BuildPopups(ScreenBinder& ui, UiRect& root);
    void Bind(ScreenBinder& ui, UiRect& root) override { BuildPopups(ui, root); }
    void Initialize() override;
    /// Rewrites the open page and fits the panel to the display.
    void Refresh(const Core::Economy& game) override;
    Layer ShownIn() const override { return Layer::Popup; }

    bool Offers(Page page) const { return RootOf(page) != nullptr; }
    /// Replaces whichever page is showing. The screen must offer it.
    void Show(Page page);
    void Hide();
    bool IsOpen() const { return backdrop_->Object().IsActive(); }
    /// The last page opened; it stays after the frame has closed.
    Page CurrentPage() const { return currentPage_; }

    PopupPages& Pages() { return pages_; }
    Button& Backdrop() const { return *backdrop_; }
    UiRect& Panel() const { return *panel_; }

private:
    UiRect* RootOf(Page page) const { return pageRoots_[static_cast<int>(page)]; }
    void BindBackdrop(ScreenBinder& ui, UiRect& root);
    void RefreshHeading(const PageHeading& heading) const;
    void RefreshDismissHint() const;
    void FitGlassBackdrop() const;

    HudHost& hud_;
    PopupPages pages_;
    Page currentPage_ = Page::Station;
    std::array<UiRect*, PageCount> pageRoots_{};
    Button* backdrop_ = nullptr;
    UiRect* panel_ = nullptr;
    ShopPopupLayout* layout_ = nullptr;  // Optional.
    Text* title_ = nullptr;
    Text* subtitle_ = nullptr;
    Text* dismissHint_ = nullptr;
};

/// The name of a page's root object, such as "Popup page Settings".
std::string PageRootName(Page page);

}  // namespace Quorvel::UI
