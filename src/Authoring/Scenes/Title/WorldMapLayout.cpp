#include <fmt/format.h>

#include <glm/common.hpp>

#include "Authoring/Art/Scenery.h"
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "Core/Catalogue.h"
#include "UI/WorldMap/ShopWorldMapExpansion.h"

namespace Quorvel::Authoring {
namespace {

constexpr int LocationCount = Core::Catalogue::LocationCount;
constexpr int LastRouteDots = 17;
constexpr Vec2 SignSize{224, 68};

/// The middle of the top edge of a location's sign. The islands zigzag from west to east.
Vec2 SignPlace(int location) {
    return Vec2(208 + 296 * location, location % 2 == 0 ? 572 : 408);
}

Element LayOutLocation(Element realm, int location) {
    const Vec2 place = SignPlace(location);
    const Element sign = realm.Ensure(fmt::format("Location{}Button", location)).ToFront();
    sign.Object().SetActive(true);
    Priced(FilledButton(sign.At(place.x - SignSize.x / 2, place.y, SignSize.x, SignSize.y), Palette.menuCard))
        .FontSize(17);

    // Inside the button, so that a tap on the island selects it too.
    const Element island = PlaceScenery(sign.Add(fmt::format("Island {}", location)), IslandName(location), 0, 0);
    island.Pin(Anchor::Top, 0, -island.Height(), island.Width(), island.Height()).As<Image>().SetRaycastTarget(true);
    return sign;
}

/// Curves the dots from the shore of the southern island of the two up to the sign of the northern one.
void LayOutRoute(const std::vector<Handle<Image>>& dots, int route) {
    const Vec2 south = SignPlace(route + route % 2);
    const Vec2 north = SignPlace(route + 1 - route % 2);
    const float towards = north.x > south.x ? 1 : -1;
    const Vec2 from = south + Vec2(124 * towards, 32);
    const Vec2 to = north + Vec2(-32 * towards, SignSize.y + 12);
    const Vec2 bend{to.x, from.y};
    for (int dot = 0; dot < std::ssize(dots); ++dot) {
        const float along = static_cast<float>(dot) / static_cast<float>(dots.size() - 1);
        const Vec2 place = glm::mix(glm::mix(from, bend, along), glm::mix(bend, to, along), along);
        Paint(Element(*dots[dot]).At(place.x - 4, place.y - 4, 8, 8), Shape::Disc, Palette.menuEdge)
            .Object()
            .SetActive(true);
    }
}

std::vector<Handle<Image>> BoundRoute(Element realm, int route) {
    std::vector<Handle<Image>> dots;
    while (const SceneObject* dot = realm.Object().Child(fmt::format("Trade route {}-{}", route, dots.size()))) {
        dots.emplace_back(dot->Get<Image>());
    }
    return dots;
}

void LayOutRealm(Element map, UI::ShopWorldMapExpansion& expansion) {
    // The painted sea and islands take the place of the first layout's boxes.
    const Element realm = map["Realm map"].Fill().Blank();
    Plate(Overline(realm["Map legend"].MoveInto(map).At(76, 176, 240, 24)).Colour(Palette.gold));
    Plate(Caption(realm["Map travel rule"].MoveInto(map).At(400, 654, 800, 24)).Align(TextAlign::MiddleCenter));
    for (const auto& box : realm.Object().Children()) box->SetActive(false);

    const int lastRoute = LocationCount - 2;
    for (int route = 0; route < lastRoute; ++route) LayOutRoute(BoundRoute(realm, route), route);
    for (int dot = 0; dot < LastRouteDots; ++dot) {
        const Element added = realm.Add(fmt::format("Trade route {}-{}", lastRoute, dot));
        expansion.route.emplace_back(Paint(added, Shape::Disc, Palette.menuEdge).As<Image>());
    }
    LayOutRoute(expansion.route, lastRoute);

    for (int location = 0; location < LocationCount - 1; ++location) LayOutLocation(realm, location);
    const Element last = LayOutLocation(realm, LocationCount - 1);
    expansion.locationButton = last.As<Button>();
    expansion.locationLabel = last["Label"].As<Text>();
}

void LayOutDestination(Element map, UI::ShopWorldMapExpansion& expansion) {
    const Element panel = GlassPanel(map["Selected destination"].At(64, 692, 1472, 284));
    Title(panel["Destination name"].At(24, 20, 360, 44)).FontSize(34);
    Paragraph(panel["Destination description"].At(24, 70, 350, 56)).Colour(Palette.paper);
    Paragraph(panel["Destination sales"].At(24, 134, 360, 54)).FontSize(16).Colour(Palette.mint);

    const Element goods = Card(panel.Add("Merchandise card").At(392, 24, 656, 164));
    Overline(panel["Local collection heading"].MoveInto(goods).At(16, 12, 624, 24));
    const Element names = Paragraph(panel["Local merchandise"].MoveInto(goods).At(16, 40, 624, 116));
    names.FontSize(16).Colour(Palette.paper).As<Text>().Style().lineSpacing = 1.5f;

    const Element terms = Well(panel.Add("Requirements well").At(1064, 24, 384, 164));
    Paragraph(panel["Destination requirements"].MoveInto(terms).Fill(16, 8, 16, 8)).Align(TextAlign::MiddleLeft);
    Priced(PrimaryButton(panel["MapTravelButton"].At(1064, 204, 384, 56)));

    Picture(panel.Add("Badge picture").At(24, 208, 48, 48), "achievement");
    Body(map["Map status"].MoveInto(panel).At(84, 204, 740, 56));
    const Element claim = Priced(RewardButton(panel.Add("MapAchievementClaimButton").At(840, 204, 208, 56)));
    expansion.achievementButton = claim.As<Button>();
    expansion.achievementAction = claim["Label"].As<Text>();
}

}  // namespace

void LayOutWorldMap(const ScreenDraft& draft) {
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
