#include <algorithm>
#include <array>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Kit/ControlCues.h"
#include "UI/Kit/ShopGlassSurface.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Layout/ShopTouchTarget.h"
#include "UI/Overlays/DrawerDodge.h"

namespace Quorvel::Authoring {

namespace {

/// The layers whose buttons do not compete for a touch with those behind them.
constexpr std::array TouchLayers{"PopupBackdrop",  "Confirmation overlay", "Offline overlay",
                                 "WorldMap",       "CharacterCreator",     "Tutorial welcome",
                                 "Tutorial guide", "Notice card",          "Room drawer"};

void AddTooltip(const ScreenDraft& draft) {
    // It is kept inside its parent, and on a wide display the arrows and drawers lie beyond the layout.
    const Element panel = GlassPanel(Element(draft.screen).Add("Tooltip").Centred(232, 64)).Hide();
    // Solid, since it lies over its neighbours, whose words would read through glass.
    panel.As<Image>().SetRaycastTarget(false);
    panel.As<Image>().SetSprite(ShapeSprite(panel.Object(), Shape::SolidGlass));
    // A shade lighter than the buttons under it, so that it reads as lying on them.
    panel.Colour(Palette.raised);
    panel.As<UI::ShopGlassSurface>().surfaceOpacity = 1;
    auto& presenter = draft.Holder<UI::ShopTooltipPresenter>();
    presenter.panel = panel.Object();
    presenter.label = Body(panel.Add("Tooltip label").Fill(12, 8, 12, 8)).Align(TextAlign::MiddleCenter).As<Text>();
    for (auto* hint : draft.screen.FindAll<UI::ShopIconHint>()) hint->presenter = presenter;
}

SceneObject* TouchLayerOf(SceneObject* object) {
    while (object && std::ranges::count(TouchLayers, object->Name()) == 0) object = object->Parent();
    return object;
}

void AddTouchTargets(const ScreenDraft& draft) {
    for (const Button* button : draft.screen.FindAll<Button>()) {
        // The backdrop lies under every finger, so it would win every touch from the buttons in front of it.
        if (button->Name() == "PopupBackdrop") continue;
        auto& target = Element(*button).With<UI::ShopTouchTarget>();
        target.minimumScreenSize = 48;
        target.scope = TouchLayerOf(&button->Object());
    }
}

void DodgeDrawers(const ScreenDraft& draft, std::string_view message) {
    const Element root = draft.root;
    auto& dodge = root[message].With<UI::DrawerDodge>();
    dodge.sideDrawer = root["PopupPanel"].Object();
    dodge.bottomDrawer = root["Room drawer"].Object();
    for (UiRect* panel : draft.headerPanels) dodge.header.emplace_back(*panel);
}

}  // namespace

void AddControlAids(const ScreenDraft& draft) {
    AddTooltip(draft);
    AddTouchTargets(draft);
    const Element root = draft.root;
    Paint(root.Add("Focus ring").Centred(0, 0), Shape::Ring, Palette.paper).With<UI::FocusCue>();
    if (draft.IsTitle()) return;

    // A caption comes over the popup it concerns, which may reach the top: it passes over the drawers in each layout.
    DodgeDrawers(draft, "Feedback caption");
    // Only the glass layout raises its toast above the drawers, so only there must it dodge them.
    if (draft.IsGlass()) DodgeDrawers(draft, "Notice");
}

}  // namespace Quorvel::Authoring
