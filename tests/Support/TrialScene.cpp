/*
 * Lays out a small assets folder on disk: links to the default art, one panel sprite drawn in
 * code, and one scene authored from code. The constructor runs those steps in that order, because
 * Build asks by name for the panel sprite and for art and a font behind the links. Build makes the
 * camera, the focus object and the canvas, then hands the canvas or its panel to the helpers that
 * fill it with texts, pictures and controls.
 */
#include "Support/TrialScene.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Authoring/SceneWriter.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/UiCanvas.h"
#include "Engine/Ui/UiTypes.h"

namespace Quorvel::Testing {
namespace {

constexpr Color Violet = Color::Hex(0x4A3B78, 0.8f);
constexpr Color Gold = Color::Hex(0xF2C46B);
constexpr int PanelEdge = 64;
constexpr float PanelRadius = 24;

// Draws a white square with rounded corners, so that the colour given to an image tints it. Alpha
// is the radius less the distance from the nearest corner centre, which fades the rim over about
// one texel.
Texture RoundedPanel() {
    Texture panel(PanelEdge, PanelEdge, TextureFilter::Bilinear);
    const std::span<Color32> pixels = panel.EditPixels();
    for (int i = 0; i < PanelEdge * PanelEdge; ++i) {
        // Half a texel is added to measure from texel centres. At (31, 0) this gives (0.5, 31.5);
        // less 32 - 24 = 8 and floored at zero it is (0, 23.5), so alpha is 24 - 23.5 = 0.5. One
        // row further in it is already 1.5.
        const Vec2 fromCentre = glm::abs(Vec2(i % PanelEdge, i / PanelEdge) + 0.5f - PanelEdge / 2.0f);
        const float pastCorner = glm::length(glm::max(fromCentre - (PanelEdge / 2.0f - PanelRadius), 0.0f));
        pixels[i] = Color::White().WithAlpha(PanelRadius - pastCorner).ToColor32();
    }
    return panel;
}

Image& AddImage(UiRect& rect, std::string_view sprite, Color color) {
    Image& image = rect.Add<Image>();
    image.SetSprite(rect.Scene().Assets().LoadSprite(sprite));
    image.SetColor(color);
    return image;
}

Text& AddText(UiRect& rect, std::string_view content, const TextStyle& style) {
    Text& text = rect.Add<Text>();
    text.SetText(content);
    text.Style() = style;
    return text;
}

void AddTexts(UiRect& panel) {
    const std::string content = "AVAST, traveller! Émile’s 258 moon-lit potions " + std::string(TrialScene::Symbols);
    const auto display = panel.Scene().Assets().LoadFont("Fonts/PixelifySans-Bold");
    AddText(panel.AddRect("Display", 20, 16, 440, 100), content, {.font = display, .size = 26}).SetColor(Gold);
    AddText(panel.AddRect("Body", 20, 120, 440, 60), content, {.size = 20});
    AddText(panel.AddRect("Bold", 20, 184, 440, 60), content, {.size = 20, .bold = true});
    AddText(panel.AddRect("Small", 20, 248, 440, 40), content, {.size = 11});
}

void AddPictures(UiRect& canvas) {
    AddImage(canvas.AddRect("Atlas", 520, 20, 259, 238), "Art/TinyDungeon", Color::White());
    AddImage(canvas.AddRect("Icon", 530, 270, 40, 40), "UI/ModernIcons/settings-cog", Gold);
    UiRect& mirrored = canvas.AddRect("Mirrored", 620, 270, 40, 40);
    AddImage(mirrored, "UI/ModernIcons/chevron-right", Color::White());
    mirrored.SetScale({-1, 1});
    UiRect& turned = canvas.AddRect("Turned", 660, 285, 40, 40);
    AddImage(turned, "UI/ModernIcons/home", Gold);
    turned.SetRotation(30);
}

// The buttons start at 20 and 270, so the second ends at 500, level with the right edge of the
// field below.
void AddControls(UiRect& canvas) {
    float x = 20;
    for (const char* name : {"LeftButton", "RightButton"}) {
        UiRect& button = canvas.AddRect(name, x, 340, 230, 56);
        button.Add<Button>().SetTargetGraphic(&AddImage(button, "Panel", Violet));
        AddText(button.AddRect("Label", 0, 0, 230, 56), name, {.size = 20, .alignment = TextAlign::MiddleCenter});
        x += 250;
    }
    UiRect& field = canvas.AddRect("Name", 20, 416, 480, 56);
    TextInput& input = field.Add<TextInput>();
    input.SetTargetGraphic(&AddImage(field, "Panel", Violet));
    // Both texts share one style and one rectangle, so the placeholder stands exactly where typed
    // text will appear.
    const TextStyle style{.size = 24, .alignment = TextAlign::MiddleLeft};
    input.label = AddText(field.AddRect("Content", 16, 0, 448, 56), "", style);
    input.placeholder = AddText(field.AddRect("Placeholder", 16, 0, 448, 56), "Type here", style);
}

void Build(Engine& engine) {
    engine.CreateObject("Camera").Add<Camera>().background = Color::Hex(0x1A1426);
    engine.CreateObject("Focus").Add<FocusSystem>();
    UiRect& canvas = UiRect::CreateRoot(engine, "Canvas");
    canvas.Add<UiCanvas>();
    canvas.Add<UiScaler>().scaleFactor = 1.23f;  // Puts nearly every edge between two pixels.
    canvas.Add<UiRaycaster>();

    UiRect& panel = canvas.AddRect("Panel", 20, 20, 480, 300);
    AddImage(panel, "Panel", Violet);
    AddTexts(panel);
    AddPictures(canvas);
    AddControls(canvas);
}

}  // namespace

// The folders are linked one by one rather than the assets folder as a whole, so the panel and the
// scene are written into the temporary folder and not among the default assets.
TrialScene::TrialScene() {
    for (const char* kind : {"Art", "Fonts", "UI"})
        std::filesystem::create_directory_symlink(Platform::DefaultAssetsFolder() / kind, folder_ / kind);
    Platform::AssetFolder assets(folder_.Get());
    assets.WriteSprite("Panel", RoundedPanel(), {PanelRadius, PanelRadius, PanelRadius, PanelRadius}, 2);
    RegisterUiTypes();
    Authoring::AuthorScene(assets, ScenePath, Build);
}

}  // namespace Quorvel::Testing
