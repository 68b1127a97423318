/*
 * Sets texts in a fixed range of fonts, sizes and colours, and corrects finished screens. Every
 * role goes through `SetRole`, which replaces the whole style, so backings, balance and other
 * changes belong after it. The two passes at the end work on whatever texts they find below an
 * element, and tell a text's font by comparing it with one loaded from the same path.
 */
#include "Authoring/Look/Typography.h"

#include <algorithm>
#include <vector>

#include "Authoring/Look/Sprites.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::Authoring {

namespace {

// The floor for texts that shrink to fit; the two passes below stop one unit above it.
constexpr int SmallestSize = 13;
/// Below this the display font's B reads as G, and its C as O.
constexpr int SmallestDisplaySize = 22;

// `bold` asks for a heavier weight of the font at `path`. The display font has a file of its own
// for that, so `DisplayBold` leaves the flag off, while `Regular` and `Bold` share a path and
// differ by the flag alone.
struct Face {
    std::string_view path;
    bool bold = false;
};

// The display font's bold weight closes its C into an O, so it is kept for names, which are known at sight.
constexpr Face Display{"Fonts/PixelifySans-Regular"};
constexpr Face DisplayBold{"Fonts/PixelifySans-Bold"};
constexpr Face Regular{Resources::DefaultFontPath};
constexpr Face Bold{Resources::DefaultFontPath, true};

Element SetRole(Element element, Face face, int size, Color colour) {
    Resources& assets = element.Object().Scene().Assets();
    Text& text = element.With<Text>();
    // Whatever is not named here falls back to its default, the size included, which is why
    // `FontSize` follows.
    text.Style() = {.font = assets.LoadFont(face.path),
                    .bold = face.bold,
                    .alignment = TextAlign::MiddleLeft,
                    .bestFit = true,
                    .minSize = SmallestSize};
    text.SetRaycastTarget(false);
    return element.FontSize(size).Colour(colour);
}

}  // namespace

Element Wordmark(Element text) {
    return SetRole(text, DisplayBold, 32, Palette.gold);
}

Element Title(Element text) {
    return SetRole(text, Display, 32, Palette.gold);
}

Element Heading(Element text) {
    return SetRole(text, Display, 22, Palette.paper);
}

Element Body(Element text) {
    return SetRole(text, Regular, 18, Palette.paper);
}

Element Paragraph(Element text) {
    // The spacing and the alignment must follow `SetRole`, which would reset both.
    SetRole(text, Regular, 17, Palette.muted).As<Text>().Style().lineSpacing = 1.15f;
    return text.Align(TextAlign::UpperLeft);
}

Element Caption(Element text) {
    return SetRole(text, Regular, 15, Palette.muted);
}

Element Overline(Element text) {
    return SetRole(text, Bold, 14, Palette.lilac);
}

Element Figure(Element text) {
    return SetRole(text, Bold, 24, Palette.paper);
}

Element Plate(Element text, Color colour) {
    // The padding is worked out once from the present size: a text of 20 gets 16 at the sides and
    // 7 above and below. A later change of size does not alter it.
    const auto size = static_cast<float>(text.As<Text>().FontSize());
    text.As<Text>().SetBacking({ShapeSprite(text.Object(), Shape::Pill), colour, {size * 0.8f, size * 0.35f}});
    return text;
}

Element Plaque(Element text, Color colour) {
    const auto size = static_cast<float>(text.As<Text>().FontSize());
    // The sprite's face is dimmer than white, which the tint makes up for, so that its rim can be lighter.
    const Color tint{colour.r / PlaqueFace, colour.g / PlaqueFace, colour.b / PlaqueFace, colour.a};
    // The sprite includes its shadow, so the padding grows by that reach too: a text of 20 gets 22
    // by 13, which leaves the pill itself as large as a plate's.
    const Vec2 padding = Vec2(size * 0.8f, size * 0.35f) + PlaqueReach;
    text.As<Text>().SetBacking({ShapeSprite(text.Object(), Shape::Plaque), tint, padding});
    return text;
}

Element Balanced(Element text) {
    text.As<Text>().Style().balance = true;
    return text;
}

Element Badge(Element text, Color colour) {
    SetRole(text, Bold, 15, Palette.ink)
        .As<Text>()
        .SetBacking({ShapeSprite(text.Object(), Shape::Pill), colour, {8, 3}});
    return text.Align(TextAlign::MiddleCenter);
}

void EaseSmallPrint(Element screen) {
    const auto display = screen.Object().Scene().Assets().LoadFont(Display.path);
    const auto body = screen.Object().Scene().Assets().LoadFont(Bold.path);
    for (Text* text : screen.Object().FindAll<Text>()) {
        TextStyle& style = text->Style();
        // Headings, at exactly 22, stay as they are, and so does the bold display font, which is a
        // different font.
        if (style.font != display || style.size >= SmallestDisplaySize) continue;
        style.font = body;
        style.bold = true;
        // The division drops the remainder: 21 becomes 18, and 16 would become 13 but is held at
        // 14.
        Element(*text).FontSize(std::max(SmallestSize + 1, style.size * 6 / 7));
    }
}

// Gathers the labels first and changes them only if at least one is in the body font.
// `EaseSmallPrint` may move small labels to that font, so running this earlier would miss the
// mixture it creates.
void OneFaceForButtons(Element panel) {
    Resources& assets = panel.Object().Scene().Assets();
    const auto display = assets.LoadFont(Display.path);
    const auto displayBold = assets.LoadFont(DisplayBold.path);
    const auto body = assets.LoadFont(Bold.path);
    std::vector<Text*> labels;
    for (const Button* button : panel.Object().FindAll<Button>()) {
        SceneObject* label = button->Object().Child("Label");
        Text* text = label ? label->Get<Text>() : nullptr;
        // A label that an icon stands in for shows no face.
        if (text && text->IsEnabled()) labels.push_back(text);
    }
    // Compares the font and not the flag, so a label in the regular weight counts as well.
    const auto inBody = [&](const Text* text) { return text->Style().font == body; };
    // Also leaves when there are no labels at all.
    if (std::ranges::none_of(labels, inBody)) return;
    for (Text* text : labels) {
        TextStyle& style = text->Style();
        if (style.font != display && style.font != displayBold) continue;
        style.font = body;
        style.bold = true;
        // Display labels of any size shrink here, so one of 28 becomes 24.
        Element(*text).FontSize(std::max(SmallestSize + 1, style.size * 6 / 7));
    }
}

}  // namespace Quorvel::Authoring
