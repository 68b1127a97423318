#include <vector>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Layout/ShopPopupLayout.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Margin = 24;
constexpr float HeaderHeight = 120;
/// Below the page, where the hint on how to close it shows on the screens that show it.
constexpr float HintRoom = 48;

PageSize SizeOfPage(std::string_view name) {
    if (name == "Station" || name == "Orders") return CompactPage;
    if (name == "Managers" || name == "Boutique" || name == "Recipes") return WidePage;
    return DefaultPage;
}

bool IsCompact(PageSize page) {
    return page.height == CompactPage.height;
}

/// On the glass floor the drawers stand in a room of their own: the display's width, and from where the area that the
/// popup keeps inside it begins, a gap below the header, to where it ends, a gap above the bottom bar. However far a
/// drawer grows on a screen, it then covers neither.
bool HasDrawerRoom(const ScreenDraft& draft) {
    return draft.IsGlass();
}

/// Between a drawer and the header over it, or the bar under it.
constexpr float BarGap = 8;
constexpr float DrawerRoomTop = HeaderBottom + BarGap - UI::ShopPopupLayout::MostEndInset;
constexpr float DrawerRoomBottom = BottomBarReach - BarGap + UI::ShopPopupLayout::MostEndInset;
constexpr float DrawerRoomHeight = DrawerRoomBottom - DrawerRoomTop;
static_assert(DrawerRoomHeight * 0.05f >= UI::ShopPopupLayout::MostEndInset,
              "In a room this short the popup would keep less from its ends, and its drawers would reach the bars.");

/// The backdrop covers the display around the layout's middle, and the room holds on to its middle too.
Element AddDrawerRoom(Element backdrop) {
    const Element room = backdrop.Add("Drawer room");
    room.Object().SetGeometry({.anchorMin = {0, 0.5f},
                               .anchorMax = {1, 0.5f},
                               .position = {0, (LayoutHeight - DrawerRoomTop - DrawerRoomBottom) / 2},
                               .sizeDelta = {0, DrawerRoomHeight}});
    return room;
}

/// The height of the clear band over a drawer of that size, which leaves the header's name and figures in sight on a
/// screen that has one. A drawer in a room of its own is below the header already.
float ClearBand(const ScreenDraft& draft, PageSize page) {
    if (draft.IsTitle() || HasDrawerRoom(draft)) return 0;
    return IsCompact(page) ? 16 : 64;
}

/// Under the page, as beside it, unless the hint on how to close the page shows there.
float BottomMargin(const ScreenDraft& draft) {
    return draft.IsGlass() ? Margin : HintRoom;
}

/// The panel's own image is clear, and its glass is drawn by the child "Glass" below the band.
struct DrawerFrame {
    Element panel;
    Element glass;
    /// What lies at the panel's top; each drawer size moves them down by its band.
    std::vector<Element> header;

    UI::ShopPopupLayout::Layout For(const ScreenDraft& draft, PageSize page) const {
        const float band = ClearBand(draft, page);
        UI::ShopPopupLayout::Layout layout{
            .sizeDelta = {page.width + 2 * Margin, band + HeaderHeight + page.height + BottomMargin(draft)},
            .elements = {}};
        // Its middle at the room's foot, from where the popup lifts it just far enough to stand in the room: on the
        // bar, whatever its scale.
        if (HasDrawerRoom(draft)) layout.anchoredPosition.y = -DrawerRoomHeight / 2;
        glass.Fill(0, band, 0, 0);
        layout.elements.push_back({&glass.Object(), glass.Object().AnchoredPosition(), glass.Object().SizeDelta(), 0});
        for (const Element& element : header) {
            UiRect& rect = element.Object();
            layout.elements.push_back({&rect, rect.AnchoredPosition() - Vec2(0, band), rect.SizeDelta(), 0});
        }
        return layout;
    }
};

void ConfigureDrawer(const ScreenDraft& draft, const DrawerFrame& frame) {
    auto& drawer = frame.panel.With<UI::ShopPopupLayout>();
    drawer.panel = frame.panel.Object();
    drawer.configured = drawer.useSideDrawers = drawer.compactGlassSizing = true;
    // Beyond the layout, where a wider screen has room; in a drawer room, as far as the room goes.
    drawer.useScreenSafeBounds = !HasDrawerRoom(draft);
    drawer.stationLayout = drawer.ordersLayout = frame.For(draft, CompactPage);
    drawer.managersLayout = drawer.boutiqueLayout = drawer.recipesLayout = frame.For(draft, WidePage);
    // Last, so that the authored geometry is the default layout's.
    drawer.defaultLayout = frame.For(draft, DefaultPage);
    frame.panel.Centred(drawer.defaultLayout.sizeDelta.x, drawer.defaultLayout.sizeDelta.y);
    for (const auto& place : drawer.defaultLayout.elements) place.target->SetAnchoredPosition(place.anchoredPosition);
}

void PlacePageRoots(const ScreenDraft& draft, Element panel) {
    constexpr std::string_view Prefix = "Popup page ";
    for (const auto& child : panel.Object().Children()) {
        if (!child->Name().starts_with(Prefix)) continue;
        const PageSize page = SizeOfPage(child->Name().substr(Prefix.size()));
        Element(*child->Get<UiRect>()).At(Margin, ClearBand(draft, page) + HeaderHeight, page.width, page.height);
    }
}

}  // namespace

void ClassicPopup(const ClassicLook& look, Element root) {
    const Element backdrop = look.Box(root, "PopupBackdrop", WholeLayout, {0.025f, 0.04f, 0.065f, 0.83f});
    backdrop.As<Button>().SetTransition(Transition::None);
    const Element panel = look.ModalPanel(backdrop, "PopupPanel", {480, 160, 640, 694});
    look.Label(panel, "Popup title", {28, 22, 530, 43}, 29, Palette.paper, Typeface::Display);
    look.Label(panel, "Popup subtitle", {30, 71, 566, 27}, 14, Palette.muted);
    look.Button(panel, "ClosePopupButton", {580, 22, 36, 36}, Palette.raised);
    look.Box(panel, "Popup divider", {28, 104, 584, 2}, Palette.edge);
    look.Label(panel, "Dismiss hint", {30, 674, 580, 14}, 10, Palette.muted, Typeface::Body, TextAlign::MiddleCenter);
}

void ClassicConfirmation(const ClassicLook& look, Element root) {
    const Element overlay = look.Box(root, "Confirmation overlay", WholeLayout, {0.025f, 0.035f, 0.06f, 0.96f});
    const Element panel = look.ModalPanel(overlay, "Confirmation", {440, 310, 720, 368});
    look.Label(panel, "Confirmation title", {30, 28, 660, 48}, 30, Palette.paper, Typeface::Display);
    look.Label(panel, "Confirmation body", {32, 105, 656, 129}, 19, Palette.muted);
    look.Button(panel, "ConfirmActionButton", {30, 277, 320, 55}, Palette.gold);
    look.Button(panel, "CancelActionButton", {370, 277, 320, 55}, Palette.mint);
}

void LayOutPopup(const ScreenDraft& draft) {
    const Element screen = draft.root;
    const Element backdrop = Veil(screen["PopupBackdrop"], 0.45f);
    const Element panel = backdrop["PopupPanel"];
    if (HasDrawerRoom(draft)) panel.MoveInto(AddDrawerRoom(backdrop));
    const Element glass = panel.Add("Glass").ToBack();
    HideFrameEdges(panel);
    GlassPanel(panel, glass).Colour(Color::Clear());

    // The header holds on to the panel's edges, so it suits every width.
    const DrawerFrame frame{
        panel,
        glass,
        {Title(panel["Popup title"].Across(Margin, 20, 88, 40)),
         Caption(panel["Popup subtitle"].Across(Margin, HeaderHeight + SubtitleLine.y, 80, SubtitleLine.height)),
         IconOnly(QuietButton(panel["ClosePopupButton"].Pin(Anchor::TopRight, Margin, Margin, 48, 48)), "close",
                  "Close"),
         Divider(panel["Popup divider"].Across(Margin, 100, Margin, 2))}};
    ConfigureDrawer(draft, frame);
    PlacePageRoots(draft, panel);
    Caption(panel["Dismiss hint"].Pin(Anchor::Bottom, 0, 12, 560, 24)).Align(TextAlign::MiddleCenter);
}

void LayOutConfirmation(const ScreenDraft& draft) {
    const Element screen = draft.root;
    const Element dialog = GlassPanel(Veil(screen["Confirmation overlay"])["Confirmation"].Centred(688, 328));
    Title(dialog["Confirmation title"].At(32, 32, 624, 48)).FontSize(36).Align(TextAlign::MiddleCenter);
    Divider(dialog.Add("Divider").At(32, 96, 624, 2));
    Paragraph(dialog["Confirmation body"].At(32, 112, 624, 112)).FontSize(20).Align(TextAlign::MiddleCenter);
    const Grid answers{{32, 240, 624, 56}, 2, 1, 16};
    RewardButton(dialog["ConfirmActionButton"].At(answers[0]));
    SecondaryButton(dialog["CancelActionButton"].At(answers[1]));
}

}  // namespace Quorvel::Authoring
