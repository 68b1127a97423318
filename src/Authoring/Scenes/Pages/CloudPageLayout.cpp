/*
 * Lays out the cloud save page as one column: introduction, account, status, this device's shop,
 * the snapshot under review, the two transfers and the close button. ClassicCloudPage gives the
 * named elements their first look, and LayOutCloudPage finds them by name, restyles them and
 * gathers loose ones into cards. Texts such as the account state and the snapshot details are
 * placed here but not filled in.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;

void LayOutAccount(Element card) {
    // Sign in and sign out take the same place, so no more than one may show at a time. The state
    // text ends at 64 + 368 = 432, just before them.
    constexpr Rect Action{440, 16, 136, 48};
    Icon(Card(card).Add("Icon").At(16, 22, 36, 36), "users");
    Heading(card["Cloud account state"].At(64, 16, 368, 48)).FontSize(24);
    Caption(card["Cloud account note"].At(16, 72, 560, 28)).FontSize(16);
    PrimaryButton(card["CloudSignInButton"].At(Action));
    SecondaryButton(card["CloudSignOutButton"].At(Action));
}

void LayOutSnapshot(Element page) {
    // In the classic look the pager and its buttons lie on the page, below the snapshot. Here they
    // move into the card, so their positions count from its corner and they go wherever the card
    // goes.
    const Element card = Card(page["Reviewed cloud snapshot"].At(0, 344, Width, 208));
    Icon(card.Add("Icon").At(16, 22, 36, 36), "cloud");
    Heading(card["Cloud snapshot title"].At(64, 16, 512, 48)).FontSize(24);
    Paragraph(card["Cloud snapshot details"].At(16, 76, 560, 56));
    BackArrow(SecondaryButton(page["CloudPreviousButton"].MoveInto(card).At(16, 144, 56, 48)), "Newer save");
    ForwardArrow(SecondaryButton(page["CloudNextButton"].MoveInto(card).At(80, 144, 56, 48)), "Older save");
    // The row is filled from left to right: arrows at 16 and 80, the pager from 152 to 352, and
    // refresh from 360 to 576.
    Overline(page["Cloud snapshot pager"].MoveInto(card).At(152, 144, 200, 44)).FontSize(15);
    SecondaryButton(page["CloudRefreshButton"].MoveInto(card).At(360, 144, 216, 48), "reload");
}

}  // namespace

void ClassicCloudPage(const ClassicLook& look, Element page) {
    look.Label(page, "Cloud introduction", {0, 0, 584, 48}, 17, Palette.paper);
    const Element account = look.Frame(page, "Cloud account", {0, 56, 584, 88}, Palette.raised);
    look.Label(account, "Cloud account state", {16, 14, 408, 28}, 21, Palette.paper, Typeface::Display);
    look.Label(account, "Cloud account note", {16, 56, 552, 20}, 14, Palette.muted);
    constexpr Rect Action{440, 8, 128, 40};
    look.Button(account, "CloudSignInButton", Action, Palette.mint);
    look.Button(account, "CloudSignOutButton", Action, Palette.panel);

    look.Label(page, "Cloud status", {0, 152, 584, 40}, 15, Palette.muted);
    look.Label(page, "Cloud local shop", {0, 196, 584, 24}, 15, Palette.gold);
    const Element snapshot = look.Frame(page, "Reviewed cloud snapshot", {0, 228, 584, 104}, Palette.raised);
    look.Label(snapshot, "Cloud snapshot title", {16, 12, 552, 28}, 20, Palette.paper, Typeface::Display);
    look.Label(snapshot, "Cloud snapshot details", {16, 48, 552, 48}, 16, Palette.muted);
    // These controls are children of the page and not of the snapshot frame, so hiding the frame
    // alone leaves them in view.
    look.Button(page, "CloudPreviousButton", {0, 344, 48, 40}, Palette.panel);
    look.Button(page, "CloudNextButton", {56, 344, 48, 40}, Palette.panel);
    look.Label(page, "Cloud snapshot pager", {120, 344, 264, 40}, 14, Palette.muted, Typeface::Body,
               TextAlign::MiddleLeft);
    look.Button(page, "CloudRefreshButton", {400, 344, 184, 40}, Palette.panel, 14);

    look.Button(page, "CloudUploadButton", {0, 400, 284, 48}, Palette.lilac);
    look.Button(page, "CloudRestoreButton", {300, 400, 284, 48}, Palette.gold);
    look.Label(page, "Cloud action explanation", {0, 460, 584, 24}, 14, Palette.muted);
    look.Button(page, "CloseCloudButton", {0, 496, 584, 48}, Palette.mint);
}

// The rows are stacked by hand: account 68 to 184, status 196 to 260, device 272 to 328, snapshot
// 344 to 552, transfers 568 to 624. Making one taller means moving each row below it, including
// the snapshot, whose place is set in LayOutSnapshot.
void LayOutCloudPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Cloud);
    Paragraph(page["Cloud introduction"].At(0, 0, Width, 56)).FontSize(18).Colour(Palette.paper);
    LayOutAccount(page["Cloud account"].At(0, 68, Width, 116));
    Paragraph(page["Cloud status"].At(8, 196, Width - 16, 64)).Align(TextAlign::MiddleCenter);

    const Element local = Well(page.Add("This device").At(0, 272, Width, 56));
    Picture(local.Add("Coin").At(16, 12, 32, 32), "gold");
    // The text starts at 64, clear of the coin, which ends at 16 + 32 = 48.
    Figure(page["Cloud local shop"].MoveInto(local).Fill(64, 0, 16, 0)).FontSize(17).Colour(Palette.gold);
    LayOutSnapshot(page);

    const Grid transfers{{0, 568, Width, 56}, 2};
    SpecialButton(page["CloudUploadButton"].At(transfers[0]), "upload").FontSize(20);
    RewardButton(page["CloudRestoreButton"].At(transfers[1]), "download").FontSize(20);
    Caption(page["Cloud action explanation"].At(0, 636, Width, 44)).FontSize(16).Align(TextAlign::MiddleCenter);
    PrimaryButton(page["CloseCloudButton"].At(0, 700, Width, 56));
}

}  // namespace Quorvel::Authoring
