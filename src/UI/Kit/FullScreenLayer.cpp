/*
 * Binds the parts that full-screen layers share and opens them. BindLayer must run before Show or
 * Hide, which use the pointers it stores.
 */
#include "UI/Kit/FullScreenLayer.h"

#include <string>

namespace Quorvel::UI {

UiRect& FullScreenLayer::BindLayer(ScreenBinder& ui, UiRect& parent, const Heading& heading,
                                   std::function<void()> back) {
    const std::string prefix(heading.prefix);
    UiRect& root = ui.Shield(parent, heading.rootName);
    ui.Box(root, prefix + " upper atmosphere");
    ui.Box(root, prefix + " top rule");
    ui.Label(root, prefix + " breadcrumb", heading.breadcrumb);
    ui.Label(root, prefix + " title", heading.title);
    ui.Label(root, heading.introductionName, heading.introduction);
    backButton_ = ui.Button(root, prefix + "BackButton", heading.backTitle, std::move(back)).button;
    root_ = &root;
    // Hide works through root_, so it can only follow the assignment.
    Hide();
    return root;
}

void FullScreenLayer::Show() const {
    root_->SetActive(true);
    // The root is activated first, so that the button is active when it is selected.
    backButton_->Select();
}

}  // namespace Quorvel::UI
