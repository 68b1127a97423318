#include "UI/Pages/PopupFrame.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Scene/SceneOwner.h"
#include "UI/Shared/ShopPopupLayout.h"
#include "UI/Shared/UiHierarchyBindings.h"

namespace Quorvel::UI {
namespace {

using Mode = ShopPopupLayout::Mode;
using Dock = ShopPopupLayout::Dock;

struct PageStyle {
    Page page;
    std::string_view name;
    bool onTitleScreen;
    Mode mode;
    Dock side;
};

/// In the order of binding.
constexpr std::array<PageStyle, PageCount> PageStyles{{
    {Page::Managers, "Managers", true, Mode::Managers, Dock::Right},
    {Page::Journal, "Journal", true, Mode::Default, Dock::Left},
    {Page::Recipes, "Recipes", true, Mode::Recipes, Dock::Right},
    {Page::Boutique, "Boutique", true, Mode::Boutique, Dock::Right},
    {Page::Settings, "Settings", true, Mode::Default, Dock::Left},
    {Page::Cloud, "Cloud", true, Mode::Default, Dock::Left},
    {Page::Station, "Station", false, Mode::Station, Dock::Right},
    {Page::Goals, "Goals", false, Mode::Default, Dock::Right},
    {Page::Flow, "Flow", false, Mode::Default, Dock::Right},
    {Page::Orders, "Orders", false, Mode::Orders, Dock::Right},
    {Page::Workshop, "Workshop", false, Mode::Default, Dock::Right},
    {Page::Decorate, "Decorate", false, Mode::Default, Dock::Right},
}};

const PageStyle& StyleOf(Page page) {
    return *std::ranges::find(PageStyles, page, &PageStyle::page);
}

}  // namespace

std::string PageRootName(Page page) {
    return fmt::format("Popup page {}", StyleOf(page).name);
}

void PopupFrame::BuildPopups(ScreenBinder& ui, UiRect& root) {
    BindBackdrop(ui, root);
    UiRect& panel = ui.ModalPanel(backdrop_->Object(), "PopupPanel");
    panel_ = &panel;
    layout_ = panel.Get<ShopPopupLayout>();
    title_ = &ui.Label(panel, "Popup title");
    subtitle_ = &ui.Label(panel, "Popup subtitle");
    ui.Button(panel, "ClosePopupButton", "X", [this] { hud_.ClosePopup(); });
    ui.Box(panel, "Popup divider");

    for (const PageStyle& style : PageStyles) {
        if (hud_.SceneKind() == ShopScreenKind::MainMenu && !style.onTitleScreen) continue;
        UiRect& pageRoot = ui.Rect(panel, PageRootName(style.page));
        pageRoots_[static_cast<int>(style.page)] = &pageRoot;
        pages_[style.page].Bind(ui, pageRoot);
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
    for (const PageStyle& style : PageStyles) {
        if (Offers(style.page)) pages_[style.page].Initialize();
    }
}

void PopupFrame::Show(Page page) {
    currentPage_ = page;
    for (UiRect* root : pageRoots_) {
        if (root) root->SetActive(root == RootOf(page));
    }
    backdrop_->Object().SetActive(true);
    if (!layout_) return;

    const PageStyle& style = StyleOf(page);
    layout_->Apply(style.mode);
    // The glass layout has its orders button on the left, and the drawer comes from there.
    layout_->OpenDrawer(page == Page::Orders && hud_.UsesVuruvovGlassLayout() ? Dock::Left : style.side);
}

void PopupFrame::Hide() {
    backdrop_->Object().SetActive(false);
    for (UiRect* root : pageRoots_) {
        if (root) root->SetActive(false);
    }
}

void PopupFrame::Refresh(const Core::Economy& game) {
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
    backdrop.SetLocalPosition(display->Min() + display->Size() * backdrop.Pivot());
}

}  // namespace Quorvel::UI
