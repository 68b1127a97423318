/*
 * Builds the classic layout's station card from new elements and hands its panel, texts and
 * buttons to the selection holder.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Gameplay/ShopStationSelection.h"

namespace Quorvel::Authoring {

void LayOutStationCard(const ScreenDraft& draft) {
    // In the glass layout a station opens its page at once.
    if (!draft.IsClassic()) return;

    // The card starts hidden and the holder gets its panel, so showing it is left to the holder's
    // side.
    const Element panel = GlassPanel(Element(draft.root).Add("Station card").At(24, 800, 496, 184)).Hide();
    auto& card = draft.Holder<UI::ShopStationSelection>();
    card.panel = panel.Object();
    // The title ends at 424, clear of the close button, which starts at 496 - 16 - 40 = 440.
    card.title = Title(panel.Add("Station card title").At(16, 12, 408, 32)).FontSize(24).As<Text>();
    card.level = Overline(panel.Add("Station card level").At(16, 44, 408, 20)).As<Text>();
    card.details = Paragraph(panel.Add("Station card details").At(16, 68, 464, 48)).FontSize(16).As<Text>();

    const Element close = QuietButton(panel.Add("DismissStationSelectionButton").Pin(Anchor::TopRight, 16, 16, 40, 40));
    card.closeButton = IconOnly(close, "close", "Close").As<Button>();

    // Both actions share one row of the grid, upgrades on the left and workshop on the right.
    const Grid actions{{16, 120, 464, 48}, 2};
    const Element upgrade = PrimaryButton(panel.Add("SelectedStationUpgradeButton").At(actions[0]));
    card.upgradeButton = Hint(upgrade.Say("UPGRADES"), "Station upgrades").As<Button>();
    card.workshopButton =
        SpecialButton(panel.Add("SelectedWorkshopOptionsButton").At(actions[1])).Say("WORKSHOP").As<Button>();
}

}  // namespace Quorvel::Authoring
