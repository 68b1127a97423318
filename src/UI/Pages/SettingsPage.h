/*
 * Declares the settings page, which stores just those controls whose text or look Refresh changes
 * after Bind has made them.
 */
#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Sound, saving, the policies and the ways to the other pages.
class SettingsPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

private:
    /// `name` is "Sound" or "Music".
    LabelledButton BindSwitch(ScreenBinder& ui, UiRect& root, const std::string& name, std::string_view heading,
                              std::string_view description, std::function<void()> toggle);
    void BindLocalSave(ScreenBinder& ui, UiRect& root);
    void BindCloudEntry(ScreenBinder& ui, UiRect& root);
    void SaveNow() const;
    // Takes a page ending from the policy table, not a whole address.
    void OpenPolicy(std::string_view page) const;
    void RefreshSwitch(const LabelledButton& control, bool on) const;

    LabelledButton sound_;
    LabelledButton music_;
    // These three labels are null until Bind, and Refresh does not check them.
    Text* saveStatus_ = nullptr;
    Text* cloudStatus_ = nullptr;
    Text* cloudDescription_ = nullptr;
    // Kept because its caption depends on the layer below the popup; the buttons with fixed
    // captions are not stored.
    LabelledButton close_;
};

}  // namespace Quorvel::UI
