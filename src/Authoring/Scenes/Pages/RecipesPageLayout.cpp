/*
 * Builds the recipes page in two looks, with one card per room and a note beneath. The restyled
 * look finds the classic cards by name and adds a product picture and a discovery bar to each.
 * Those additions are stored by room number in ShopExperienceHud, which is how other code can
 * reach them.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Core/Catalogue.h"
#include "UI/Overlays/ShopExperienceHud.h"

namespace Quorvel::Authoring {

void ClassicRecipesPage(const ClassicLook& look, Element page) {
    for (int room = 0; room < Core::Catalogue::RoomCount; ++room) {
        // Cards step by 96, a height of 88 and a gap of 8. Five end at 4 * 96 + 88 = 472, above
        // the note at 492.
        const Element frame = look.Frame(page, fmt::format("Rare recipe card {}", room),
                                         {0, 96 * static_cast<float>(room), 584, 88}, Palette.raised);
        look.Label(frame, "Recipe name", {16, 12, 376, 32}, 22, Palette.lilac, Typeface::Display);
        look.Label(frame, "Recipe progress", {16, 52, 376, 22}, 14, Palette.paper);
        look.Button(frame, fmt::format("RecipeRoom{}Button", room), {408, 20, 160, 48}, Palette.panel, 13);
    }
    look.Label(page, "Discovery note", {0, 492, 584, 48}, 15, Palette.muted);
}

void LayOutRecipesPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Recipes);
    auto& experience = draft.Holder<UI::ShopExperienceHud>();
    const Grid rows{{0, 0, WidePage.width, 688}, 1, UI::ShopExperienceHud::RowCount, 12};
    // Counts by the holder's RowCount, whereas the classic look counts by RoomCount. The two must
    // agree, or cards would be looked up that were not placed, or be left in their old look.
    for (int room = 0; room < rows.rows; ++room) {
        const Element card = Card(page[fmt::format("Rare recipe card {}", room)].At(rows[room]));
        const Element well = Well(card.Add("Product backing").At(16, 16, 96, 96));
        experience.recipeIcons[room] = Picture(well.Add("Product").Centred(72, 72), ProductPicture(room)).As<Image>();
        Heading(card["Recipe name"].At(128, 16, 368, 40)).FontSize(26).Colour(Palette.lilac);
        Body(card["Recipe progress"].At(128, 58, 368, 24)).FontSize(16);

        const Element track = card.Add("Discovery track").At(128, 92, 360, 12);
        const Element fill = card.Add("Discovery fill");
        // The fill is added without a place of its own and gets its styling here, together with
        // the track.
        ProgressBar(track, fill);
        experience.recipeProgressTracks[room] = track.Object();
        experience.recipeProgressFills[room] = fill.Object();
        SecondaryButton(card[fmt::format("RecipeRoom{}Button", room)].At(512, 36, 184, 56)).FontSize(18);
    }
    Paragraph(page["Discovery note"].At(0, 704, WidePage.width, 52)).FontSize(16).Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
