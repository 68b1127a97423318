/*
 * Shows the chain as one row per crafting room and a last row for shop sales, each with a rate and
 * a button that opens its station. Bind makes the rows once. Refresh then asks the economy for
 * rates and bottlenecks and hands each finished line to Show, so no figure is kept between
 * refreshes.
 */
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
    advice_ = &ui.Label(root, "Flow advice");
    for (int index = 0; index < std::ssize(rows_); ++index) rows_[index] = BindRow(ui, root, index);
    ui.Label(root, "Flow estimate note", "All workshops send finished goods to the main shop.");
}

// An index equal to RoomCount stands for the counter, so CraftNames is read for crafting rooms
// only.
FlowPage::Row FlowPage::BindRow(ScreenBinder& ui, UiRect& root, int index) const {
    const bool sales = index == Economy::RoomCount;
    const int station = sales ? Runtime::ShopStations::Counter : Runtime::ShopStations::CraftStation(index);
    UiRect& row = ui.Frame(root, fmt::format("Flow row {}", index));
    ui.Label(row, "Department", sales ? "SHOP SALES" : CraftNames[index]);
    return {row.GetGraphic(), &ui.Label(row, "Rate"),
            ui.Button(row, fmt::format("FlowStation{}Button", index), "VIEW STATION",
                      [this, station] { Hud().OpenStation(station); })};
}

void FlowPage::Refresh(const Economy& game) {
    const std::string shopLimit = game.Flow().bottleneck;
    advice_->SetText(
        fmt::format("Business limit: {}.\nBalance each workshop, then keep shop sales moving.", shopLimit));
    for (int room = 0; room < Economy::RoomCount; ++room) {
        const Row& row = rows_[room];
        const bool available = game.IsRoomAvailable(room);
        // Availability decides the button, not opening: a locked room that is offered here can
        // still be viewed.
        row.view.SetInteractable(available);
        if (!game.IsRoomOpen(room)) {
            Show(row, available ? "LOCKED · Preview its unlock requirements" : "Not offered at this location", false);
            continue;
        }
        const std::string limit = game.RoomFlow(room).bottleneck;
        // The row is marked only when the limit reads exactly "Processing"; another limit is named
        // in the text but leaves the plain colours.
        Show(row,
             fmt::format("Craft {}/s · Send {}/s · Limit: {}", Decimals(game.ProcessingRate(room), 2),
                         Decimals(game.DeliveryRate(room), 2), limit),
             limit == "Processing");
    }
    Show(rows_.back(), Decimals(game.SellingRate(), 2) + " sales / sec · Receives every product",
         shopLimit == "Retail");
}

// Sets both colours on each call, so a marked row turns plain again once it stops being the limit.
void FlowPage::Show(const Row& row, std::string_view rate, bool limited) const {
    row.frame->SetColor(limited ? LimitedRow : Palette().raised);
    row.rate->SetColor(limited ? Palette().red : Palette().paper);
    row.rate->SetText(rate);
}

PageHeading FlowPage::Heading(const Economy& /*game*/) const {
    return {"HOW YOUR SHOP FLOWS", "Grow ingredients. Craft goods. Serve your customers."};
}

}  // namespace Quorvel::UI
