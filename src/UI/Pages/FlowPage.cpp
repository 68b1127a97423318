#include "UI/Pages/FlowPage.h"

#include <fmt/format.h>

#include "Application/ShopStations.h"
#include "Core/Economy.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr Color LimitedRow = Color::Hex(0x573A40);

}  // namespace

void FlowPage::Bind(ScreenBinder& ui, UiRect& root) {
    advice_ = &ui.Label(root, "Flow advice", "", {0, 0, 584, 56}, 18, Palette().paper);
    for (int index = 0; index < std::ssize(rows_); ++index) rows_[index] = BindRow(ui, root, index);
    ui.Label(root, "Flow estimate note", "All workshops send finished goods to the main shop.", {0, 512, 584, 24}, 15,
             Palette().muted);
}

FlowPage::Row FlowPage::BindRow(ScreenBinder& ui, UiRect& root, int index) const {
    const ShopUiPalette& palette = Palette();
    const bool sales = index == Economy::RoomCount;
    const int station = sales ? Runtime::ShopStations::Counter : Runtime::ShopStations::CraftStation(index);
    Color accent = palette.gold;
    if (index < 2) accent = index == 0 ? palette.mint : palette.lilac;

    UiRect& row = ui.Frame(root, fmt::format("Flow row {}", index), {0, 62 + 73 * static_cast<float>(index), 584, 67},
                           palette.raised);
    ui.Label(row, "Department", sales ? "SHOP SALES" : CraftNames[index], {16, 8, 400, 24}, 17, accent,
             Typeface::Display);
    return {row.GetGraphic(), &ui.Label(row, "Rate", "", {16, 36, 416, 24}, 13, palette.paper),
            ui.Button(
                row, fmt::format("FlowStation{}Button", index), "VIEW STATION", {440, 12, 132, 43}, palette.panel,
                [this, station] { Hud().OpenStation(station); }, 12)};
}

void FlowPage::Refresh(const Economy& game) {
    const std::string shopLimit = game.Flow().bottleneck;
    advice_->SetText(
        fmt::format("Business limit: {}.\nBalance each workshop, then keep shop sales moving.", shopLimit));
    for (int room = 0; room < Economy::RoomCount; ++room) {
        const Row& row = rows_[room];
        const bool available = game.IsRoomAvailable(room);
        row.view.SetInteractable(available);
        if (!game.IsRoomOpen(room)) {
            Show(row, available ? "LOCKED · Preview its unlock requirements" : "Not offered at this location", false);
            continue;
        }
        const std::string limit = game.RoomFlow(room).bottleneck;
        Show(row,
             fmt::format("Craft {}/s · Send {}/s · Limit: {}", Decimals(game.ProcessingRate(room), 2),
                         Decimals(game.DeliveryRate(room), 2), limit),
             limit == "Processing");
    }
    Show(rows_.back(), Decimals(game.SellingRate(), 2) + " sales / sec · Receives every product",
         shopLimit == "Retail");
}

void FlowPage::Show(const Row& row, std::string_view rate, bool limited) const {
    row.frame->SetColor(limited ? LimitedRow : Palette().raised);
    row.rate->SetColor(limited ? Palette().red : Palette().paper);
    row.rate->SetText(rate);
}

PageHeading FlowPage::Heading(const Economy& /*game*/) const {
    return {"HOW YOUR SHOP FLOWS", "Grow ingredients. Craft goods. Serve your customers."};
}

}  // namespace Quorvel::UI
