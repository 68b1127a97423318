/*
 * Builds one panel shared by all popup pages, shows one page root in it at a time and rewrites the
 * open page. BuildPopups must run first, because it fills the pointers the other methods use. A
 * page the screen does not offer keeps a null entry in pageRoots_, and Offers, Initialize, Show
 * and Hide all rest on that. Refresh works from the open page outwards: its contents, its heading,
 * the hint, then the fit to the display.
 */
#include "UI/Pages/PopupFrame.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Scene/SceneOwner.h"
#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/Layout/ShopPopupLayout.h"

namespace Quorvel::UI {

// The row's name becomes part of the object name, so Page::Cloud gives "Popup page Cloud" and
// renaming a row renames the object bound for it.
std::string PageRootName(Page page) {
    return fmt::format("Popup page {}", RowOf(page).name);
}

void PopupFrame::BuildPopups(ScreenBinder& ui, UiRect& root) {
    BindBackdrop(ui, root);
    // The panel is bound under the backdrop's object, so BindBackdrop has to come first.
    UiRect& panel = ui.ModalPanel(backdrop_->Object(), "PopupPanel");
    panel_ = &panel;
    layout_ = panel.Get<ShopPopupLayout>();
    title_ = &ui.Label(panel, "Popup title");
    subtitle_ = &ui.Label(panel, "Popup subtitle");
    ui.Button(panel, "ClosePopupButton", "X", [this] { hud_.ClosePopup(); });
    ui.Box(panel, "Popup divider");

    for (const PageRow& row : PageRows) {
        // A skipped page is never bound, so its widget pointers stay unset and nothing may
        // initialize or refresh it.
        if (hud_.SceneKind() == ShopScreenKind::MainMenu && !row.onTitleScreen) continue;
        UiRect& pageRoot = ui.Rect(panel, PageRootName(row.page));
        pageRoots_[static_cast<int>(row.page)] = &pageRoot;
        row.of(pages_).Bind(ui, pageRoot);
    }
    dismissHint_ = &ui.Label(panel, "Dismiss hint");
    Hide();
}

void PopupFrame::BindBackdrop(ScreenBinder& ui, UiRect& root) {
    UiRect& backdrop = ui.Shield(root, "PopupBackdrop");
    backdrop_ = &UiHierarchyBindings::Component<Button>(backdrop);
    backdrop_->SetTargetGraphic(backdrop.GetGraphic());
    backdrop_->SetListener([this] { hud_.ClosePopup(); });
}

void PopupFrame::Initialize() {
    for (const PageRow& row : PageRows) {
        if (Offers(row.page)) row.of(pages_).Initialize();
    }
}

void PopupFrame::Show(Page page) {
    currentPage_ = page;
    for (UiRect* root : pageRoots_) {
        // Exactly one root matches when the page is offered; otherwise RootOf is null and the
        // panel would open empty.
        if (root) root->SetActive(root == RootOf(page));
    }
    backdrop_->Object().SetActive(true);
    if (!layout_) return;

    const PageRow& row = RowOf(page);
    layout_->Apply(row.mode);
    // The glass layout has its orders button on the left, and the drawer comes from there.
    layout_->OpenDrawer(page == Page::Orders && hud_.UsesVuruvovGlassLayout() ? ShopPopupLayout::Dock::Left : row.side);
}

void PopupFrame::Hide() {
    backdrop_->Object().SetActive(false);
    for (UiRect* root : pageRoots_) {
        if (root) root->SetActive(false);
    }
}

void PopupFrame::Refresh(const Core::Economy& game) {
    // currentPage_ outlives Hide, so without this check a closed page would still be rewritten.
    if (!IsOpen()) return;
    HudPage& page = pages_[currentPage_];
    page.Refresh(game);
    RefreshHeading(page.Heading(game));
    RefreshDismissHint();
    if (hud_.UsesVuruvovGlassLayout()) FitGlassBackdrop();
    if (layout_) layout_->RefreshResponsiveScale();
}

void PopupFrame::RefreshHeading(const PageHeading& heading) const {
    title_->SetText(heading.title);
    subtitle_->SetText(heading.subtitle);
    subtitle_->Object().SetActive(heading.showsSubtitle);
}

void PopupFrame::RefreshDismissHint() const {
    const char* how = hud_.Scene().Screen().mobile ? "TAP OUTSIDE TO RETURN TO " : "ESC OR CLICK OUTSIDE TO RETURN TO ";
    dismissHint_->SetText(fmt::format("{}{}", how, hud_.IsShowing(Layer::MainMenu) ? "THE MAIN MENU" : "YOUR SHOP"));
    if (hud_.UsesVuruvovGlassLayout()) dismissHint_->Object().SetActive(false);
}

void PopupFrame::FitGlassBackdrop() const {
    UiRect& backdrop = backdrop_->Object();
    const UiRect* parent = backdrop.ParentRect();
    if (!parent) return;
    const Vec2 pixels = hud_.Scene().Screen().Size();
    const std::optional<Rect> display = parent->ScreenRectToLocal({0, 0, pixels.x, pixels.y});
    if (!display || display->IsEmpty()) return;
    backdrop.SetSize(display->Size());
    // The position is that of the pivot: a minimum of (-960, -540), a size of 1920 by 1080 and a
    // pivot of (0.5, 0.5) give (0, 0).
    backdrop.SetLocalPosition(display->Min() + display->Size() * backdrop.Pivot());
}

}  // namespace Quorvel::UI
