#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;

void LayOutAccount(Element card) {
    constexpr Rect Action{440, 16, 136, 48};
    Icon(Card(card).Add("Icon").At(16, 22, 36, 36), "users");
    Heading(card["Cloud account state"].At(64, 16, 368, 48)).FontSize(24);
    Caption(card["Cloud account note"].At(16, 72, 560, 28)).FontSize(16);
    PrimaryButton(card["CloudSignInButton"].At(Action));
    SecondaryButton(card["CloudSignOutButton"].At(Action));
}

void LayOutSnapshot(Element page) {
    const Element card = Card(page["Reviewed cloud snapshot"].At(0, 344, Width, 208));
    Icon(card.Add("Icon").At(16, 22, 36, 36), "cloud");
    Heading(card["Cloud snapshot title"].At(64, 16, 512, 48)).FontSize(24);
    Paragraph(card["Cloud snapshot details"].At(16, 76, 560, 56));
    BackArrow(SecondaryButton(page["CloudPreviousButton"].MoveInto(card).At(16, 144, 56, 48)), "Newer save");
    ForwardArrow(SecondaryButton(page["CloudNextButton"].MoveInto(card).At(80, 144, 56, 48)), "Older save");
    Overline(page["Cloud snapshot pager"].MoveInto(card).At(152, 144, 200, 44)).FontSize(15);
    SecondaryButton(page["CloudRefreshButton"].MoveInto(card).At(360, 144, 216, 48), "reload");
}

}  // namespace

void LayOutCloudPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Cloud);
    Paragraph(page["Cloud introduction"].At(0, 0, Width, 56)).FontSize(18).Colour(Palette.paper);
    LayOutAccount(page["Cloud account"].At(0, 68, Width, 116));
    Paragraph(page["Cloud status"].At(8, 196, Width - 16, 64)).Align(TextAlign::MiddleCenter);

    const Element local = Well(page.Add("This device").At(0, 272, Width, 56));
    Picture(local.Add("Coin").At(16, 12, 32, 32), "gold");
    Figure(page["Cloud local shop"].MoveInto(local).Fill(64, 0, 16, 0)).FontSize(17).Colour(Palette.gold);
    LayOutSnapshot(page);

    const Grid transfers{{0, 568, Width, 56}, 2};
    SpecialButton(page["CloudUploadButton"].At(transfers[0]), "upload").FontSize(20);
    RewardButton(page["CloudRestoreButton"].At(transfers[1]), "download").FontSize(20);
    Caption(page["Cloud action explanation"].At(0, 636, Width, 44)).FontSize(16).Align(TextAlign::MiddleCenter);
    PrimaryButton(page["CloseCloudButton"].At(0, 700, Width, 56));
}

}  // namespace Quorvel::Authoring
