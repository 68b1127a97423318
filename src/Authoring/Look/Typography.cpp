#include "Authoring/Look/Typography.h"

#include "Authoring/Look/Sprites.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::Authoring {

namespace {

constexpr int SmallestSize = 13;

enum class Face { Display, Regular, Bold };

Element SetRole(Element element, Face face, int size, Color colour) {
    Resources& assets = element.Object().GetEngine().Assets();
    Text& text = element.With<Text>();
    text.Style() = {.font = face == Face::Display ? assets.LoadFont("Fonts/PixelifySans-Bold") : assets.DefaultFont(),
                    .bold = face == Face::Bold,
                    .alignment = TextAlign::MiddleLeft,
                    .bestFit = true,
                    .minSize = SmallestSize};
    text.SetRaycastTarget(false);
    return element.FontSize(size).Colour(colour);
}

}  // namespace

Element Title(Element text) {
    return SetRole(text, Face::Display, 32, Palette.gold);
}

Element Heading(Element text) {
    return SetRole(text, Face::Display, 22, Palette.paper);
}

Element Body(Element text) {
    return SetRole(text, Face::Regular, 18, Palette.paper);
}

Element Paragraph(Element text) {
    SetRole(text, Face::Regular, 17, Palette.muted).As<Text>().Style().lineSpacing = 1.15f;
    return text.Align(TextAlign::UpperLeft);
}

Element Caption(Element text) {
    return SetRole(text, Face::Regular, 15, Palette.muted);
}

Element Overline(Element text) {
    return SetRole(text, Face::Bold, 14, Palette.lilac);
}

Element Figure(Element text) {
    return SetRole(text, Face::Bold, 24, Palette.paper);
}

Element Plate(Element text, Color colour) {
    const auto size = static_cast<float>(text.As<Text>().FontSize());
    text.As<Text>().SetBacking({ShapeSprite(Shape::Pill), colour, {size * 0.8f, size * 0.35f}});
    return text;
}

Element Badge(Element text, Color colour) {
    SetRole(text, Face::Bold, 15, Palette.ink).As<Text>().SetBacking({ShapeSprite(Shape::Pill), colour, {8, 3}});
    return text.Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
