/*
 * Puts the shop floor on the screen by scaling regions of the PixelWorkshop picture to an area of
 * the layout. ClassicFloor creates the picture, buttons and nameplates by name; LayOutFloor finds
 * them by the same names, moves them into a "Floor" layer as wide as the layout and adds the extra
 * stations. ClassicFloor therefore has to run first, and a name changed in one must change in the
 * other.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Gameplay/GameplayLayers.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Gameplay/FloorControls.h"
#include "UI/Gameplay/FloorMargin.h"
#include "UI/Gameplay/ShopFloor.h"
#include "UI/Gameplay/StationTab.h"
#include "UI/Layout/ShopV017Controls.h"

namespace Quorvel::Authoring {
namespace {

using Presentation::PixelWorkshop;

// Keeps the picture's proportions, so OnFloor scales both axes alike in FloorArea.
constexpr float FloorHeight = LayoutWidth * PixelWorkshop::Height / PixelWorkshop::Width;
/// As wide as the layout. The panels above and below it reach only onto its outer walls.
constexpr Rect FloorArea{0, 48, LayoutWidth, FloorHeight};
/// The classic floor, framed between the header and the room tabs.
constexpr Rect ClassicFloorArea{80, 144, 1440, 792};

/// Where a region of the room picture lies when the picture fills `floor`.
Rect OnFloor(const Rect& region, const Rect& floor) {
    // A region that starts a quarter across and halfway down the picture lands on the classic
    // floor at x = 80 + 360 = 440 and y = 144 + 396 = 540.
    const Vec2 scale = floor.Size() / Vec2(PixelWorkshop::Width, PixelWorkshop::Height);
    return {floor.x + region.x * scale.x, floor.y + region.y * scale.y, region.width * scale.x,
            region.height * scale.y};
}

Rect Over(const Rect& region) {
    return OnFloor(region, FloorArea);
}

/// A box of its own size, in the middle of a region of the picture.
Rect Over(const Rect& region, float width, float height) {
    const Vec2 centre = Over(region).Center();
    // Only the region's centre counts, not its size. The corner is rounded to whole units: around
    // a centre at 500.3, a box 240 wide starts at 380, not 380.3.
    return {std::round(centre.x - width / 2), std::round(centre.y - height / 2), width, height};
}

void PlacePicture(Element picture) {
    picture.At(FloorArea);
    // Each margin is a child of the picture, so its area counts from the picture's corner. It
    // shows a sliver of the picture stretched over that area and lets input through.
    const auto addMargin = [&](const Rect& area, const Rect& shown) {
        const Element margin = picture.Add("Margin").At(area);
        margin.With<TextureImage>().SetUvRect(shown);
        margin.As<TextureImage>().SetRaycastTarget(false);
        margin.With<UI::FloorMargin>();
    };
    // Far enough for a screen up to 4:1; on a wider one, each margin carries on past the screen's edge by itself.
    constexpr float Reach = 1200;
    constexpr float Column = 1.0f / PixelWorkshop::Width;
    constexpr float Row = 1.0f / PixelWorkshop::Height;
    // The sides stretch the outermost column, which keeps each row's colour. Above and below, a
    // single corner pixel fills the whole strip, which also covers the corners. Texture
    // coordinates count upwards, so 1 - Row is the picture's top row.
    addMargin({-Reach, 0, Reach, FloorHeight}, {0, 0, Column, 1});
    addMargin({LayoutWidth, 0, Reach, FloorHeight}, {1 - Column, 0, Column, 1});
    addMargin({-Reach, -Reach, LayoutWidth + 2 * Reach, Reach}, {0, 1 - Row, Column, Row});
    addMargin({-Reach, FloorHeight, LayoutWidth + 2 * Reach, Reach}, {0, 0, Column, Row});
}

/// The station's name on the left, and the level, which a refresh writes and colours, on the right.
void StyleGlassStationTab(Element tab, int station) {
    FilledButton(tab.At(Over(PixelWorkshop::StationTabRegion(station), 288, 48)), Palette.normalStationBackground);
    Figure(tab.Add("Station name").Pin(Anchor::Left, 16, -2, 180, 24)).FontSize(16).Say(UI::StationTabName(station));
    Figure(tab["Label"].Fill(192, 0, 16, 4)).FontSize(18).Align(TextAlign::MiddleRight);
}

/// Two lines: the name, then the level and price.
void StyleClassicStationTab(Element tab, int station) {
    FilledButton(tab.At(Over(PixelWorkshop::StationTabRegion(station), 240, 56)), Palette.normalStationBackground);
    Priced(tab).FontSize(16);
}

void LayOutStations(const ScreenDraft& draft, Element floor) {
    // ClassicFloor makes only the stations before FirstExtraStation; the rest are created here.
    const auto take = [&](int station, const std::string& name) {
        return station < UI::FirstExtraStation ? Element(draft.root)[name].MoveInto(floor) : floor.Add(name);
    };
    auto& controls = draft.Holder<UI::ShopV017Controls>();
    // The tap targets all come before the tabs, so that a target cannot lie over a neighbour's
    // tab.
    for (int station = 0; station < Runtime::ShopStations::StationCount; ++station) {
        const Element target = take(station, UI::TapTargetName(station));
        // The keyboard goes to the station's tab, which does the same.
        HitArea(target.At(Over(PixelWorkshop::StationRegion(station)))).As<Button>().SetKeyboardStop(false);
        // The extra arrays count from FirstExtraStation, whose index is 0; earlier stations come
        // out negative and are left out.
        if (const int extra = station - UI::FirstExtraStation; extra >= 0)
            controls.extraTapTargets[extra] = target.As<Button>();
    }
    for (int station = 0; station < Runtime::ShopStations::StationCount; ++station) {
        const Element tab = Hint(take(station, UI::StationButtonName(station)), UI::StationTabName(station));
        draft.IsGlass() ? StyleGlassStationTab(tab, station) : StyleClassicStationTab(tab, station);
        if (const int extra = station - UI::FirstExtraStation; extra >= 0) {
            controls.extraStationButtons[extra] = tab.As<Button>();
            controls.extraStationLabels[extra] = tab["Label"].As<Text>();
        }
    }
}

void LayOutManagers(Element root, Element floor) {
    for (int manager = 0; manager < Core::Catalogue::ManagerCount; ++manager) {
        const Element button = root[fmt::format("ManagerWorld{}Button", manager)].MoveInto(floor);
        HitArea(button.At(Over(PixelWorkshop::ManagerRegion(manager))));

        const Element plate = root[fmt::format("Manager nameplate {}", manager)].MoveInto(floor);
        plate.At(Over(PixelWorkshop::ManagerLabelRegion(manager), 160, 26)).Blank();
        Plate(Overline(plate["Manager name and spell"].Fill()).Align(TextAlign::MiddleCenter));
    }
}

}  // namespace

void ClassicFloor(const ClassicLook& look, Element root) {
    constexpr Color StationTabColour{0.15f, 0.12f, 0.22f, 0.96f};
    constexpr Color NameplateColour{0.11f, 0.08f, 0.18f, 0.9f};
    const auto onFloor = [](const Rect& region) { return OnFloor(region, ClassicFloorArea); };
    // A negative inset grows the frame past the floor by 4 on each side, to {76, 140, 1448, 800}.
    look.Frame(root, "Shop floor frame", ClassicFloorArea.Inset(-4, -4), Palette.panel);
    look.Rect(root, "Shop floor", ClassicFloorArea);
    for (int station = 0; station < UI::FirstExtraStation; ++station) {
        // The target is clear, so that the station drawn in the picture shows through; the tab has
        // a colour of its own.
        look.Button(root, UI::TapTargetName(station), onFloor(PixelWorkshop::StationRegion(station)), Color::Clear());
        look.Button(root, UI::StationButtonName(station), onFloor(PixelWorkshop::StationTabRegion(station)),
                    StationTabColour, Runtime::ShopStations::ProducerRecipe(station) >= 0 ? 15 : 16);
    }
    look.Button(root, "OrderBoardButton", onFloor(UI::OrderBoardRegion), Color::Clear(), 18)["Label"].Colour(
        Palette.ink);
    for (int manager = 0; manager < Core::Catalogue::ManagerCount; ++manager) {
        look.Button(root, fmt::format("ManagerWorld{}Button", manager), onFloor(PixelWorkshop::ManagerRegion(manager)),
                    Color::Clear());
        const Rect plate = onFloor(PixelWorkshop::ManagerLabelRegion(manager));
        const Element nameplate = look.Box(root, fmt::format("Manager nameplate {}", manager), plate, NameplateColour);
        // Measured from the nameplate's own corner, hence the zeros.
        look.Label(nameplate, "Manager name and spell", {0, 0, plate.width, plate.height}, 12, Palette.paper,
                   Typeface::Display, TextAlign::MiddleCenter);
    }
    // Last, so that it lies over the floor and everything on it.
    look.Rect(root, "Room transition", ClassicFloorArea);
}

void LayOutFloor(const ScreenDraft& draft) {
    const Element root = draft.root;
    const Element floor = ShopView(draft).Add("Floor");
    Retire(draft, "Shop floor frame");
    // The picture goes in first and the transition last, so that the one lies under the stations
    // and managers and the other over them. Both go through PlacePicture, so they cover the same
    // area, margins included.
    PlacePicture(root["Shop floor"].MoveInto(floor));

    LayOutStations(draft, floor);
    const Element board = HitArea(root["OrderBoardButton"].MoveInto(floor).At(Over(UI::OrderBoardRegion)));
    Figure(board["Label"].Fill(24)).Colour(Palette.ink).Align(TextAlign::MiddleCenter);
    LayOutManagers(root, floor);
    PlacePicture(root["Room transition"].MoveInto(floor));
}

}  // namespace Quorvel::Authoring
