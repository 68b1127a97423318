/*
 * Builds the backdrop, heading and back button that full-screen views share, and brings them
 * forward on request. BindLayer has to come before Show, which uses the root and button stored
 * there without a test.
 */
#include "UI/Shared/FullScreenLayer.h"

#include <string>

namespace Quorvel::UI {

UiRect& FullScreenLayer::BindLayer(ScreenBinder& ui, UiRect& parent, const ShopUiPalette& palette,
                                   const Heading& heading, std::function<void()> back) {
    const std::string prefix(heading.prefix);
    // A shield, not a plain box, so that clicks on the backdrop do not reach what lies behind.
    UiRect& root = ui.Shield(parent, heading.rootName, WholeLayout, palette.menuNight);
    ui.Box(root, prefix + " upper atmosphere", {0, 0, 1600, 196}, palette.menuPlum);
    ui.Box(root, prefix + " top rule", {80, 29, 1440, 2}, palette.menuEdge);
    ui.Label(root, prefix + " breadcrumb", heading.breadcrumb, {82, 55, 1000, 27}, 16, palette.menuRose,
             Typeface::Display);
    ui.Label(root, prefix + " title", heading.title, {78, 98, heading.titleWidth, 56}, 42, palette.gold,
             Typeface::Display);
    ui.Label(root, heading.introductionName, heading.introduction, {82, 164, heading.titleWidth + 20, 30}, 21,
             palette.paper);
    backButton_ = ui.Button(root, prefix + "BackButton", heading.backTitle, {1270, 56, 250, 62}, palette.menuCard,
                            std::move(back))
                      .button;
    root_ = &root;
    Hide();
    return root;
}

void FullScreenLayer::Show() const {
    root_->SetActive(true);
    root_->MoveToFront();
    // Selected last, once the layer is active, so the keyboard starts on the way back.
    backButton_->Select();
}

}  // namespace Quorvel::UI
