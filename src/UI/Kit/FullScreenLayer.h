#pragma once

#include <functional>
#include <string_view>

#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// A layer that takes the whole screen, under a heading with a way back.
class FullScreenLayer {
public:
    bool IsOpen() const { return root_ && root_->IsActive(); }
    UiRect* Root() const { return root_; }
    Button* BackButton() const { return backButton_; }

protected:
    struct Heading {
        std::string_view rootName;
        std::string_view prefix;  ///< Starts the names of the heading's objects.
        std::string_view breadcrumb;
        std::string_view title;
        std::string_view introductionName;
        std::string_view introduction;
        std::string_view backTitle;
    };

    /// Binds the root, which starts closed, and the heading on it.
    UiRect& BindLayer(ScreenBinder& ui, UiRect& parent, const Heading& heading, std::function<void()> back);
    /// Opens it, with the keyboard on the back button.
    void Show() const;
    void Hide() const { root_->SetActive(false); }

private:
    UiRect* root_ = nullptr;
    Button* backButton_ = nullptr;
};

}  // namespace Quorvel::UI
