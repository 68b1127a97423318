#pragma once

#include <array>
#include <vector>

#include "Core/Catalogue.h"
#include "UI/Kit/FullScreenLayer.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::UI {

/// The full-screen map of the five locations, from which the player unlocks them and travels.
class WorldMapScreen final : public FullScreenLayer, public ScreenPart {
public:
    // What the map binds besides its heading: a glint on every third cell of the sea, an island and a sign for each
    // location but the last, which the expansion holds, and the dots of the routes between those islands.
    static constexpr int SeaRows = 12;
    static constexpr int SeaColumns = 18;
    static constexpr bool HasSeaGlint(int row, int column) { return (row + column) % 3 == 0; }
    static constexpr int BoundLocations = 4;
    static constexpr std::array<int, BoundLocations - 1> RouteDots{15, 14, 17};

    explicit WorldMapScreen(HudHost& hud) : hud_(hud) {}

    void BuildWorldMap(ScreenBinder& ui, UiRect& parent);
    void Bind(ScreenBinder& ui, UiRect& parent) override { BuildWorldMap(ui, parent); }
    /// Throws when the screen lacks its `ShopWorldMapExpansion`.
    void InitializeExpandedWorldMap();
    void Initialize() override { InitializeExpandedWorldMap(); }
    void RefreshWorldMap(const Core::Economy& game);
    void Refresh(const Core::Economy& game) override { RefreshWorldMap(game); }
    Layer ShownIn() const override { return Layer::Map; }

    /// Shows the map at the active location. The HUD has already checked that it may.
    void Open();
    /// Closes the dialog over the map if there is one, else the map.
    void CloseWorldMap();
    /// Shows the nearest location that exists.
    void SelectLocation(int location);

private:
    static constexpr int LocationCount = Core::Catalogue::LocationCount;

    void BindRealm(ScreenBinder& ui, UiRect& realm);
    void BindRoute(ScreenBinder& ui, UiRect& realm, int route);
    void BindDestination(ScreenBinder& ui, UiRect& panel);

    void RefreshRealm(const Core::Economy& game) const;
    void RefreshDestination(const Core::Economy& game) const;
    void RefreshExpandedMap(const Core::Economy& game) const;

    void ConfirmMapTravel();
    void Travel(int location);
    void ReturnToShop();

    HudHost& hud_;
    std::array<LabelledButton, LocationCount> locations_;
    /// The dots from each location to the next.
    std::array<std::vector<Handle<Image>>, LocationCount - 1> routes_;
    LabelledButton travel_;
    LabelledButton badge_;
    Text* travelRule_ = nullptr;
    Text* name_ = nullptr;
    Text* description_ = nullptr;
    Text* merchandise_ = nullptr;
    Text* sales_ = nullptr;
    Text* requirements_ = nullptr;
    Text* wallet_ = nullptr;
    Text* status_ = nullptr;

    int selectedLocation_ = 0;
    bool moveFailed_ = false;
};

}  // namespace Quorvel::UI
