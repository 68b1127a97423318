#pragma once

#include <memory>
#include <string_view>

namespace Quorvel {
class SceneObject;
struct Sprite;
}  // namespace Quorvel

namespace Quorvel::Authoring {

struct AssetBuild;

/// The interface's drawn shapes. All are white or grey, so an image's colour is the colour seen, also after a refresh
/// has changed it. All but the last three stretch without distorting their corners.
enum class Shape {
    Glass,
    SolidGlass,  ///< Glass that hides all behind it, for what lies over other controls.
    GlassRim,
    Shadow,  ///< Hollow, so it can be a child of the panel that casts it.
    ButtonFace,
    Card,  ///< Half transparent.
    Tile,  ///< The same outline, solid.
    Rim,   ///< Fits the three above.
    Ring,  ///< A bold outline that marks a choice or the focus.
    Pill,
    Plaque,  ///< A pill on its own dark shadow, with a lit rim; for a short text over anything.
    Bar,
    Disc,
    Glow,  ///< Fades from the centre.
    Fade,  ///< Fades from the bottom edge to the top.
};

/// How much of what lies behind it the glass hides.
inline constexpr float GlassOpacity = 0.968f;
/// How far a shadow's image reaches beyond its panel on every side.
inline constexpr float ShadowReach = 32;
/// How far a plaque's own shadow reaches beyond its pill, and the brightness of the pill inside its rim, so that a
/// tint of the pill's colour divided by it shows that colour.
inline constexpr float PlaqueReach = 6;
inline constexpr float PlaqueFace = 0.7f;

/// Draws every shape into the assets.
void WriteShapes(AssetBuild& build);

// Each of these reads the assets of the scene that `on` belongs to, and throws for a sprite that they do not hold.

std::shared_ptr<Sprite> ShapeSprite(const SceneObject& on, Shape shape);
/// A white line icon, by its key in "assets/UI/icons.txt" or its name in "assets/UI/ModernIcons".
std::shared_ptr<Sprite> IconSprite(const SceneObject& on, std::string_view key);
/// A coloured picture, by its name in "assets/UI/Pictures".
std::shared_ptr<Sprite> PictureSprite(const SceneObject& on, std::string_view name);

}  // namespace Quorvel::Authoring
