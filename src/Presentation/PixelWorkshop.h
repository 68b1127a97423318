#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Base/Texture.h"
#include "Presentation/Canvas.h"
#include "Presentation/Portrait.h"
#include "Presentation/Recoloring.h"
#include "Presentation/RenderInputs.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {

/// Draws one room of the shop as pixel art into a texture. Nothing is random: the same inputs and settings
/// always give the same pixels. Every region is in canvas pixels, counted from the top-left.
class PixelWorkshop {
public:
    static constexpr int Width = Canvas::Width;
    static constexpr int Height = Canvas::Height;
    static constexpr int ThemeCount = Recoloring::ThemeCount;
    static constexpr int MasterPortraitWidth = Presentation::MasterPortraitWidth;
    static constexpr int MasterPortraitHeight = Presentation::MasterPortraitHeight;
    /// The resource path of the tile atlas that the constructor takes.
    static constexpr std::string_view AtlasResource = "Art/TinyDungeon";

    /// Starts out showing the Potion Lab. Without an `atlas` every figure is drawn from shapes.
    explicit PixelWorkshop(std::shared_ptr<const Quorvel::Texture> atlas = nullptr);
    PixelWorkshop(const PixelWorkshop&) = delete;
    PixelWorkshop& operator=(const PixelWorkshop&) = delete;

    /// The last picture drawn; null after `Dispose`.
    const std::shared_ptr<Quorvel::Texture>& Texture() const { return texture_; }
    /// Redraws the whole picture. Does nothing after `Dispose`.
    void Render(const RenderInputs& inputs);
    void Dispose();

    /// Copies each room's theme and decor and the shop manager's looks; unknown values become 0. A room missing
    /// from `roomThemes` follows the shop's theme. With both arrays absent, customization is off.
    void SetCustomization(std::optional<std::span<const int>> roomThemes, std::optional<std::span<const int>> roomDecor,
                          const MasterLooks& looks = {});
    void SetLocation(int location);
    void SetCounterLevel(int level);

    // Stations. An unknown station has empty regions.
    static int RoomForStation(int station);
    static Rect StationRegion(int station);
    static Rect StationTabRegion(int station);
    /// How much equipment, 0 to 4, a crafting room of this level shows.
    static int CraftingVisualTier(int level);

    // Resident managers. An unknown manager has room and tile -1 and empty regions.
    static int ManagerRoom(int manager);
    static Rect ManagerRegion(int manager);
    static Rect ManagerLabelRegion(int manager);
    static int ManagerPortraitTile(int manager);
    static Color32 ManagerSpellColor(int manager);
    /// Whether the manager is hired and its room is open, going by the count of unlocked recipes or by their flags.
    static bool IsManagerVisible(int manager, int unlocked, std::span<const bool> hired);
    static bool IsManagerVisible(int manager, std::span<const bool> unlockedRecipes, std::span<const bool> hired);

    // Where the cosmetic choices show.
    static Rect DecorationRegion(int room);
    static constexpr Rect CounterManagerRegion{442, 220, 55, 56};
    static constexpr Rect MasterRegion = CounterManagerRegion;
    /// Empty: the counter keeper carries no nameplate.
    static constexpr Rect MasterLabelRegion{0, 0, 0, 0};
    static constexpr Rect PetRegion{130, 338, 80, 36};
    static constexpr Rect LocationRegion{0, 388, 720, 32};
    static constexpr Rect RegionalInteriorRegion{14, 12, 692, 370};

    /// A new portrait of the shop manager and its familiar, on a transparent background.
    static std::shared_ptr<Quorvel::Texture> CreateArcaneMasterPortrait(const MasterLooks& looks);
    /// Repaints a portrait. Throws if `target` is null or of another size.
    static void UpdateArcaneMasterPortrait(Quorvel::Texture* target, const MasterLooks& looks, float time = 0);
    /// The familiar's place on its route, from 0 to 1.
    static double PetPosition(double time);
    static bool PetFacingLeft(double time);

private:
    std::shared_ptr<const Quorvel::Texture> atlas_;
    std::shared_ptr<Quorvel::Texture> texture_;
    Recoloring colors_;
    ShopStyle style_;
};

}  // namespace Quorvel::Presentation
