#include "Authoring/Look/Sprites.h"

#include <fmt/format.h>

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Authoring/AssetBuild.h"
#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::Authoring {

namespace {

constexpr float TexelsPerUnit = 2;
/// The units between a shape's borders, which are stretched.
constexpr float Middle = 32;

constexpr float PanelRadius = 18;
constexpr float ControlRadius = 12;

/// One texel of a square picture, measured in units.
struct Sample {
    Vec2 point;  // From the centre, y upwards.
    float half;  // From the centre to an edge.

    /// 0 at the bottom of the stretched middle and 1 at its top, so that a gradient has no kink at any height.
    float Rise() const { return Clamp01(point.y / Middle + 0.5f); }

    /// The distance to a rounded square `inset` inside the picture and `lift` higher; negative inside it.
    float Distance(float radius, float inset = 0, float lift = 0) const {
        const Vec2 beyond = glm::abs(point - Vec2(0, lift)) - (half - inset - radius);
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }

    /// How much of the texel that square covers.
    float Cover(float radius, float inset = 0, float lift = 0) const {
        return Clamp01(0.5f - Distance(radius, inset, lift) * TexelsPerUnit);
    }

    float Outline(float radius, float thickness) const { return Cover(radius) - Cover(radius - thickness, thickness); }
};

Color Grey(float level, float alpha) {
    return {level, level, level, alpha};
}

Color PaintGlass(const Sample& at) {
    return Grey(Lerp(0.78f, 1, at.Rise()), GlassOpacity * at.Cover(PanelRadius));
}

Color PaintSolidGlass(const Sample& at) {
    return Grey(Lerp(0.78f, 1, at.Rise()), at.Cover(PanelRadius));
}

Color PaintGlassRim(const Sample& at) {
    // A faint sheen bleeds inwards from the lit top.
    const float depth = -at.Distance(PanelRadius);
    const float sheen = 0.14f * at.Cover(PanelRadius) * (1 - SmoothStep(depth / 10));
    return Grey(1, std::max(at.Outline(PanelRadius, 1.5f), sheen) * Lerp(0.5f, 1, at.Rise()));
}

Color PaintShadow(const Sample& at) {
    constexpr float Drop = 6;
    const float distance = at.Distance(PanelRadius, ShadowReach, -Drop);
    const float softness = 1 - SmoothStep((distance + 12) / (ShadowReach - Drop + 12));
    return Grey(1, softness * softness * (1 - at.Cover(PanelRadius, ShadowReach)));
}

Color PaintButtonFace(const Sample& at) {
    // The face stands on a darker lip.
    constexpr float Lip = 4;
    const float face = at.point.y > 0 ? 1 : at.Cover(ControlRadius, 0, Lip);
    return Grey(Lerp(0.64f, Lerp(0.9f, 1, at.Rise()), face), at.Cover(ControlRadius));
}

Color PaintRim(const Sample& at) {
    return Grey(1, at.Outline(ControlRadius, 1.5f) * Lerp(0.45f, 1, at.Rise()));
}

Color PaintPlaque(const Sample& at) {
    constexpr float Radius = 16;
    constexpr float Drop = 2;
    const float pill = at.Cover(Radius, PlaqueReach);
    const float shadowDistance = at.Distance(Radius, PlaqueReach, -Drop);
    const float shadow = 0.7f * (1 - SmoothStep((shadowDistance + 2) / (PlaqueReach + 2)));
    const float rim = pill - at.Cover(Radius - 1.5f, PlaqueReach + 1.5f);
    const float level = Lerp(PlaqueFace, 1, rim);
    // The pill over its shadow, which is black and so stays black whatever the tint.
    const float alpha = pill + shadow * (1 - pill);
    return Grey(alpha > 0 ? level * pill / alpha : 0, alpha);
}

Color PaintGlow(const Sample& at) {
    const float strength = 1 - SmoothStep(glm::length(at.point) / at.half);
    return Grey(1, strength * strength);
}

struct Drawing {
    const char* name;
    float border;  // In units; 0 for a picture that stretches as a whole.
    Color (*paint)(const Sample&);
};

/// In the order of `Shape`.
constexpr std::array<Drawing, 15> Drawings{{
    {"glass", PanelRadius + 2, PaintGlass},
    {"solid-glass", PanelRadius + 2, PaintSolidGlass},
    {"glass-rim", PanelRadius + 2, PaintGlassRim},
    {"shadow", ShadowReach + PanelRadius + 2, PaintShadow},
    {"button-face", ControlRadius + 4, PaintButtonFace},
    {"card", ControlRadius + 4, [](const Sample& at) { return Grey(1, 0.6f * at.Cover(ControlRadius)); }},
    {"tile", ControlRadius + 4, [](const Sample& at) { return Grey(1, at.Cover(ControlRadius)); }},
    {"rim", ControlRadius + 4, PaintRim},
    {"ring", ControlRadius + 4, [](const Sample& at) { return Grey(1, at.Outline(ControlRadius + 4, 3)); }},
    {"pill", 16, [](const Sample& at) { return Grey(1, at.Cover(16)); }},
    {"plaque", 16 + PlaqueReach + 2, PaintPlaque},
    {"bar", 6, [](const Sample& at) { return Grey(Lerp(0.86f, 1, at.Rise()), at.Cover(6)); }},
    {"disc", 0, [](const Sample& at) { return Grey(1, at.Cover(at.half)); }},
    {"glow", 0, PaintGlow},
    {"fade", 0, [](const Sample& at) { return Grey(1, SmoothStep(0.5f - at.point.y / (2 * at.half))); }},
}};

Texture Draw(const Drawing& drawing) {
    const float half = drawing.border > 0 ? drawing.border + Middle / 2 : Middle;
    const int size = RoundToInt(2 * half * TexelsPerUnit);
    Texture picture(size, size, TextureFilter::Bilinear);
    auto texel = picture.EditPixels().begin();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            *texel++ = drawing.paint({(Vec2(x, y) + 0.5f) / TexelsPerUnit - half, half}).ToColor32();
        }
    }
    return picture;
}

std::string PathOf(const Drawing& drawing) {
    return fmt::format("UI/Shapes/{}", drawing.name);
}

std::shared_ptr<Sprite> RequireSprite(const SceneObject& on, const std::string& path) {
    auto sprite = on.Scene().Assets().LoadSprite(path);
    if (!sprite) throw InvalidOperationException(fmt::format("There is no sprite \"{}\" among the assets.", path));
    return sprite;
}

}  // namespace

void WriteShapes(AssetBuild& build) {
    for (const Drawing& drawing : Drawings) {
        const float border = drawing.border * TexelsPerUnit;
        build.output.WriteSprite(PathOf(drawing), Draw(drawing), {border, border, border, border}, TexelsPerUnit);
    }
}

std::shared_ptr<Sprite> ShapeSprite(const SceneObject& on, Shape shape) {
    return RequireSprite(on, PathOf(Drawings.at(static_cast<int>(shape))));
}

std::shared_ptr<Sprite> IconSprite(const SceneObject& on, std::string_view key) {
    return RequireSprite(on, fmt::format("UI/ModernIcons/{}", key));
}

std::shared_ptr<Sprite> PictureSprite(const SceneObject& on, std::string_view name) {
    return RequireSprite(on, fmt::format("UI/Pictures/{}", name));
}

}  // namespace Quorvel::Authoring
