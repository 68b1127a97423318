/*
 * Sets pictures, sparkles and prices into elements that the caller supplies, adding named children
 * and handing back an element for further styling, except for GoodsRow, which returns nothing.
 */
#include "Authoring/Scenes/Showcase.h"

#include "Authoring/Look/Look.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {

Element Emblem(Element card, float x, float y, float size, std::string_view picture) {
    const float side = size >= 88 ? 72 : 48;
    return Picture(Well(card.Add("Emblem").At(x, y, size, size)).Add("Picture").Centred(side, side), picture);
}

Element Showcase(Element well, Color light) {
    Paint(Well(well).Add("Glow").Fill(), Shape::Glow, light.WithAlpha(0.3f));
    // As shares of the hollow, from its middle.
    for (const Vec2 at : {Vec2(-0.45f, -0.3f), Vec2(-0.41f, 0.28f), Vec2(0.42f, -0.32f), Vec2(0.46f, 0.18f)}) {
        // The shares are turned into distances by the well's size, so the well must be placed
        // first: at 400 by 200, the first sparkle lands at -180, -60.
        Picture(well.Add("Sparkle").Pin(Anchor::Centre, at.x * well.Width(), at.y * well.Height(), 22, 22), "sparkle")
            .Colour(Palette.gold.WithAlpha(0.7f));
    }
    return well;
}

void GoodsRow(Element parent, float y) {
    constexpr int Count = Core::Catalogue::RoomCount;
    constexpr int Middle = Count / 2;
    for (int room = 0; room < Count; ++room) {
        // Steps of 88 leave 16 between pictures 72 wide; five rooms, for example, would have
        // offsets from -176 to 176.
        const auto x = static_cast<float>(88 * (room - Middle));
        Picture(parent.Add("Goods").Pin(Anchor::Top, x, y, 72, 72), ProductPicture(room));
    }
}

Element PriceTag(Element button, std::string name) {
    // The inset of 184 clears the figure, which spans 56 to 176 from the right, beyond the coin at
    // 16 to 48.
    button["Label"].Fill(56, 0, 184, 4).Align(TextAlign::MiddleLeft);
    Picture(button.Add("Coin").Pin(Anchor::Right, 16, -2, 32, 32), "gold");
    const Element figure = Figure(button.Add(std::move(name)).Pin(Anchor::Right, 56, -2, 120, 40));
    return figure.Colour(Palette.ink).Align(TextAlign::MiddleRight);
}

}  // namespace Quorvel::Authoring
