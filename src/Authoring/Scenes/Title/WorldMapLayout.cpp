/*
 * Builds the world map in two passes over the same elements. ClassicWorldMap creates them from
 * flat boxes under fixed names; LayOutWorldMap then finds them by those names, moves them and
 * hides the boxes that painted art replaces, so a name changed in one pass must change in the
 * other. The second pass also hands the last route, the last location's button and the achievement
 * button to the ShopWorldMapExpansion. Signs and route ends both take their places from SignPlace,
 * so moving a sign moves its routes too.
 */
#include <fmt/format.h>

#include <glm/common.hpp>

#include "Authoring/Art/Scenery.h"
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "Core/Catalogue.h"
#include "UI/WorldMap/ShopWorldMapExpansion.h"
#include "UI/WorldMap/WorldMapScreen.h"

namespace Quorvel::Authoring {
namespace {

// Indexed by location, like the Scenery table in ClassicIsland; a location drawn there needs an
// entry in both.
constexpr std::array LocationColours{Color::Hex(0x6A9777), Color::Hex(0x69B5C7), Color::Hex(0xCB8862),
                                     Color::Hex(0xB8A5DC), Color::Hex(0x8C7BD6)};

/// Places the boxes of an island from its corner.
struct Island {
    // Held by reference, so an Island must not outlive its look. ClassicIsland keeps it in a
    // local.
    const ClassicLook& look;
    Element parent;
    Vec2 corner;

    // Shifts the position only, not the size: with the corner at (50, 324), the shop door at {88,
    // 47, 21, 31} lands at (138, 371). Offsets may be negative, as for the roof tip and the dock.
    void Part(std::string_view name, const Rect& area, Color colour) const {
        look.Box(parent, name, {corner.x + area.x, corner.y + area.y, area.width, area.height}, colour);
    }
    // All islands share one parent, so the number tells repeated parts apart, as in "Tree trunk 0"
    // and "Tree trunk 1".
    void Part(std::string_view name, int number, const Rect& area, Color colour) const {
        Part(fmt::format("{} {}", name, number), area, colour);
    }
};

// Lists the boxes from back to front: the door and windows lie within the area of the walls, and
// the crown overlaps the land.
void ClassicLandAndShop(const Island& island, int location) {
    island.Part("Island shadow", location, {7, 74, 186, 34}, Color::Hex(0x141D2C));
    island.Part("Island shore", location, {7, 59, 180, 37}, Color::Hex(0xD7BD8A));
    island.Part("Island land", location, {17, 43, 160, 45}, LocationColours[location]);
    island.Part("Island crown", location, {35, 29, 124, 31}, LocationColours[location]);
    island.Part("Shop walls", location, {64, 16, 66, 62}, Color::Hex(0xF0DDB9));
    island.Part("Shop roof base", location, {54, 12, 86, 13}, Palette.menuRose);
    island.Part("Shop roof mid", location, {65, 1, 64, 13}, Palette.menuRose);
    island.Part("Shop roof tip", location, {80, -9, 34, 12}, Palette.menuRose);
    island.Part("Shop door", location, {88, 47, 21, 31}, Palette.menuCard);
    island.Part("Shop window", location, {69, 33, 14, 17}, Palette.gold);
    island.Part("Shop window two", location, {113, 33, 12, 17}, Palette.gold);
}

void ClassicForest(const Island& island) {
    for (int tree = 0; tree < 2; ++tree) {
        // The trees stand at 31 and 151, either side of the shop. Trunk, leaves and top have
        // different widths but share the centre line x + 11.
        const auto x = static_cast<float>(31 + 120 * tree);
        island.Part("Tree trunk", tree, {x + 7, 38, 8, 39}, Color::Hex(0x815C4C));
        island.Part("Tree leaves", tree, {x - 2, 22, 26, 32}, Color::Hex(0x38675A));
        island.Part("Tree top", tree, {x + 5, 13, 12, 11}, Palette.mint);
    }
}

void ClassicHarbour(const Island& island) {
    island.Part("Harbour dock", {-2, 68, 56, 13}, Color::Hex(0xAA825A));
    for (int plank = 0; plank < 4; ++plank) {
        // The planks start at 0, 12, 24 and 36, all within the dock, which runs from -2 to 54.
        island.Part("Dock plank", plank, {static_cast<float>(12 * plank), 69, 3, 13}, Color::Hex(0xE0B57A));
    }
    island.Part("Lighthouse", {153, 17, 16, 60}, Palette.paper);
    island.Part("Lighthouse light", {149, 12, 24, 12}, Palette.gold);
    island.Part("Sail", {22, 30, 19, 26}, Palette.paper);
}

void ClassicEmberCamp(const Island& island) {
    island.Part("Ember tent", {11, 33, 39, 34}, Color::Hex(0xB95B50));
    island.Part("Ember awning", {5, 27, 51, 13}, Palette.gold);
    island.Part("Lava vent", {148, 50, 25, 26}, Color::Hex(0x8F4E4E));
    island.Part("Lava glow", {154, 38, 13, 23}, Palette.gold);
}

void ClassicCrystalTowers(const Island& island) {
    island.Part("Cloud left", {-5, 69, 52, 19}, Palette.paper);
    island.Part("Cloud right", {150, 69, 52, 19}, Palette.paper);
    for (int tower = 0; tower < 2; ++tower) {
        // The towers stand at 28 and 154. Each point is 7 wide and starts 4 further in, which
        // centres it on the 15 wide tower, and it overlaps the tower's top by 2.
        const auto x = static_cast<float>(28 + 126 * tower);
        island.Part("Crystal tower", tower, {x, 25, 15, 46}, Palette.lilac);
        island.Part("Crystal point", tower, {x + 4, 14, 7, 13}, Palette.paper);
    }
}

void ClassicIsland(const ClassicLook& look, Element realm, Vec2 corner, int location) {
    // One function for each location, in location order; the last two entries share the crystal
    // towers.
    constexpr std::array Scenery{ClassicForest, ClassicHarbour, ClassicEmberCamp, ClassicCrystalTowers,
                                 ClassicCrystalTowers};
    const Island island{look, realm, corner};
    ClassicLandAndShop(island, location);
    Scenery[location](island);
}

constexpr int LocationCount = Core::Catalogue::LocationCount;
constexpr int LastRouteDots = 17;
constexpr Vec2 SignSize{224, 68};

/// The middle of the top edge of a location's sign. The islands zigzag from west to east.
Vec2 SignPlace(int location) {
    // Even locations lie south and odd ones north: location 0 gives (208, 572) and location 1
    // gives (504, 408). LayOutRoute relies on this parity.
    return Vec2(208 + 296 * location, location % 2 == 0 ? 572 : 408);
}

Element LayOutLocation(Element realm, int location) {
    const Vec2 place = SignPlace(location);
    // The last route's dots joined the realm after the buttons that ClassicWorldMap made, so each
    // button moves to the front again.
    const Element sign = realm.Ensure(fmt::format("Location{}Button", location)).ToFront();
    // LayOutRealm has switched off every child of the realm by now, the classic buttons included.
    sign.Object().SetActive(true);
    Priced(FilledButton(sign.At(place.x - SignSize.x / 2, place.y, SignSize.x, SignSize.y), Palette.menuCard))
        .FontSize(17);
    // The signs zigzag, so Tab would cut across the route between them.
    sign.As<Button>().SetTabRank(location + 1);

    // Inside the button, so that a tap on the island selects it too.
    const Element island = PlaceScenery(sign.Add(fmt::format("Island {}", location)), IslandName(location), 0, 0);
    // The negative offset of one island height stands the picture on the sign's top edge.
    island.Pin(Anchor::Top, 0, -island.Height(), island.Width(), island.Height()).As<Image>().SetRaycastTarget(true);
    return sign;
}

/// Curves the dots from the shore of the southern island of the two up to the sign of the northern one.
void LayOutRoute(const std::vector<Handle<Image>>& dots, int route) {
    // Picks the even neighbour as south and the odd one as north, whichever comes first: route 0
    // runs from location 0 to 1, but route 1 runs from location 2 back to 1.
    const Vec2 south = SignPlace(route + route % 2);
    const Vec2 north = SignPlace(route + 1 - route % 2);
    const float towards = north.x > south.x ? 1 : -1;
    // Half a sign's width plus 12, so the first dot clears the sign's side. Route 0 starts at
    // (332, 604) and ends at (472, 488), which is 12 below the northern sign.
    const Vec2 from = south + Vec2(124 * towards, 32);
    const Vec2 to = north + Vec2(-32 * towards, SignSize.y + 12);
    // Below the end and level with the start, so the curve leaves sideways and arrives going
    // straight up.
    const Vec2 bend{to.x, from.y};
    for (int dot = 0; dot < std::ssize(dots); ++dot) {
        // Runs from 0 at the first dot to 1 at the last, so a route needs at least two dots; an
        // empty list skips the loop.
        const float along = static_cast<float>(dot) / static_cast<float>(dots.size() - 1);
        // A quadratic Bézier curve by repeated mixing. Halfway along route 0, (402, 604) and (472,
        // 546) mix to (437, 575).
        const Vec2 place = glm::mix(glm::mix(from, bend, along), glm::mix(bend, to, along), along);
        Paint(Element(*dots[dot]).At(place.x - 4, place.y - 4, 8, 8), Shape::Disc, Palette.menuEdge)
            .Object()
            .SetActive(true);
    }
}

std::vector<Handle<Image>> BoundRoute(Element realm, int route) {
    std::vector<Handle<Image>> dots;
    // The next number to look for is the count found so far, so the search ends at the first gap
    // in the numbering.
    while (const SceneObject* dot = realm.Object().Child(fmt::format("Trade route {}-{}", route, dots.size()))) {
        dots.emplace_back(dot->Get<Image>());
    }
    return dots;
}

void LayOutRealm(Element map, UI::ShopWorldMapExpansion& expansion) {
    // The painted sea and islands take the place of the classic look's boxes.
    const Element realm = map["Realm map"].Fill().Blank();
    // The legend and the travel rule must leave the realm before its children are switched off
    // below, or they would vanish with the boxes.
    Plate(Overline(realm["Map legend"].MoveInto(map).At(76, 176, 240, 24)).Colour(Palette.gold));
    Plate(Caption(realm["Map travel rule"].MoveInto(map).At(400, 654, 800, 24)).Align(TextAlign::MiddleCenter));
    // LayOutRoute and LayOutLocation switch the dots and signs back on; the sea glints and island
    // boxes stay hidden.
    for (const auto& box : realm.Object().Children()) box->SetActive(false);

    // Route n joins locations n and n + 1, so the last route is numbered two below the location
    // count.
    const int lastRoute = LocationCount - 2;
    for (int route = 0; route < lastRoute; ++route) LayOutRoute(BoundRoute(realm, route), route);
    for (int dot = 0; dot < LastRouteDots; ++dot) {
        const Element added = realm.Add(fmt::format("Trade route {}-{}", lastRoute, dot));
        // LayOutRoute spreads whatever this list holds over the curve, so it should start out
        // empty.
        expansion.route.emplace_back(Paint(added, Shape::Disc, Palette.menuEdge).As<Image>());
    }
    LayOutRoute(expansion.route, lastRoute);

    for (int location = 0; location < LocationCount - 1; ++location) LayOutLocation(realm, location);
    const Element last = LayOutLocation(realm, LocationCount - 1);
    expansion.locationButton = last.As<Button>();
    expansion.locationLabel = last["Label"].As<Text>();
}

void LayOutDestination(Element map, UI::ShopWorldMapExpansion& expansion) {
    // Positions below count from the panel's corner, or from the card or well that an element
    // moves into.
    const Element panel = GlassPanel(map["Selected destination"].At(64, 692, 1472, 284));
    Title(panel["Destination name"].At(24, 20, 360, 44)).FontSize(34);
    Balanced(Paragraph(panel["Destination description"].At(24, 70, 350, 56))).Colour(Palette.paper);
    Paragraph(panel["Destination sales"].At(24, 134, 360, 54)).FontSize(16).Colour(Palette.mint);

    const Element goods = Card(panel.Add("Merchandise card").At(392, 24, 656, 164));
    Overline(panel["Local collection heading"].MoveInto(goods).At(16, 12, 624, 24));
    const Element names = Paragraph(panel["Local merchandise"].MoveInto(goods).At(16, 40, 624, 116));
    names.FontSize(16).Colour(Palette.paper).As<Text>().Style().lineSpacing = 1.5f;

    const Element terms = Well(panel.Add("Requirements well").At(1064, 24, 384, 164));
    // From the top, so that a figure that grows onto a line of its own moves none of the lines above it.
    Balanced(Paragraph(panel["Destination requirements"].MoveInto(terms).Fill(16, 16, 16, 8)));
    Priced(PrimaryButton(panel["MapTravelButton"].At(1064, 204, 384, 56)));

    Picture(panel.Add("Badge picture").At(24, 208, 48, 48), "achievement");
    // The status line was a child of the map itself. It ends at 824, leaving 16 before the claim
    // button.
    Body(map["Map status"].MoveInto(panel).At(84, 204, 740, 56));
    const Element claim = Priced(RewardButton(panel.Add("MapAchievementClaimButton").At(840, 204, 208, 56)));
    expansion.achievementButton = claim.As<Button>();
    expansion.achievementAction = claim["Label"].As<Text>();
}

}  // namespace

void ClassicWorldMap(const ClassicLook& look, Element root) {
    using UI::WorldMapScreen;
    /// The islands' centres.
    constexpr std::array<Vec2, WorldMapScreen::BoundLocations> Anchors{
        {{145, 379}, {350, 209}, {560, 369}, {760, 124}}};
    const Element map = ClassicLayer(look, root, "WorldMap", "Map", "Map introduction", 1150);

    const Element realm = look.MenuFrame(map, "Realm map", {80, 220, 900, 640}, Color::Hex(0x22283B));
    for (int row = 0; row < WorldMapScreen::SeaRows; ++row) {
        for (int column = 0; column < WorldMapScreen::SeaColumns; ++column) {
            // WorldMapScreen decides which cells carry a glint, so the numbers in the names can
            // skip.
            if (!WorldMapScreen::HasSeaGlint(row, column)) continue;
            const Vec2 place(column * 49 + 18, row * 45 + 40);
            look.Box(realm, fmt::format("Sea glint {}-{}", row, column), {place.x, place.y, 17, 3},
                     Color::Hex(0x333E50));
        }
    }
    look.Label(realm, "Map legend", {24, 21, 530, 25}, 16, Palette.gold, Typeface::Display);
    for (int route = 0; route < std::ssize(WorldMapScreen::RouteDots); ++route) {
        // Route n also reads Anchors[n + 1], so there must be fewer routes than anchors.
        const Vec2 from = Anchors[route];
        const Vec2 way = Anchors[route + 1] - from;
        const auto dots = static_cast<float>(WorldMapScreen::RouteDots[route]);
        for (int dot = 0; dot < WorldMapScreen::RouteDots[route]; ++dot) {
            // The half step keeps dots off both centres: four dots would sit at 1/8, 3/8, 5/8 and
            // 7/8 of the way.
            const Vec2 place = from + way * ((static_cast<float>(dot) + 0.5f) / dots);
            look.Box(realm, fmt::format("Trade route {}-{}", route, dot), {place.x, place.y, 5, 5}, Palette.menuEdge);
        }
    }
    for (int location = 0; location < WorldMapScreen::BoundLocations; ++location) {
        const Vec2 anchor = Anchors[location];
        // Turns the island's centre into the corner its parts count from: (145, 379) becomes (50,
        // 324).
        ClassicIsland(look, realm, anchor - Vec2(95, 55), location);
        look.Button(realm, fmt::format("Location{}Button", location), {anchor.x - 100, anchor.y + 50, 200, 71},
                    Palette.menuCard);
    }
    look.Label(realm, "Map travel rule", {24, 594, 852, 27}, 17, Palette.menuSoft, Typeface::Body,
               TextAlign::MiddleCenter);

    const Element panel = look.MenuFrame(map, "Selected destination", {1010, 220, 510, 640}, Palette.menuPlum);
    look.Label(panel, "Destination name", {24, 24, 462, 42}, 29, Palette.gold, Typeface::Display);
    look.Label(panel, "Destination description", {26, 78, 458, 77}, 18, Palette.paper);
    look.Label(panel, "Local collection heading", {26, 171, 458, 26}, 16, Palette.menuRose, Typeface::Display);
    look.Label(panel, "Local merchandise", {26, 205, 458, 168}, 17, Palette.paper);
    look.Label(panel, "Destination sales", {26, 383, 458, 46}, 16, Palette.mint);
    look.Label(panel, "Destination requirements", {26, 439, 458, 106}, 16, Palette.menuSoft);
    look.Button(panel, "MapTravelButton", {24, 557, 462, 62}, Palette.mint, 19);

    look.Label(map, "Map wallet", {82, 883, 1438, 32}, 23, Palette.gold, Typeface::Display, TextAlign::MiddleCenter);
    look.Label(map, "Map status", {82, 927, 1438, 47}, 17, Palette.menuSoft, Typeface::Body, TextAlign::MiddleCenter);
}

void LayOutWorldMap(const ScreenDraft& draft) {
    // ClassicWorldMap must have built this layer under the draft's root first.
    const Element map = Element(draft.root)["WorldMap"];
    auto& expansion = draft.Holder<UI::ShopWorldMapExpansion>();
    AddBackdrop(map, "sea");
    LayOutLayerHeading(map, "Map", map["Map introduction"]);
    Plate(
        Figure(map["Map wallet"].At(840, 40, 440, 64)).FontSize(20).Colour(Palette.gold).Align(TextAlign::MiddleRight));
    LayOutRealm(map, expansion);
    LayOutDestination(map, expansion);
}

}  // namespace Quorvel::Authoring
