/*
 * Binds the settings page's switches, save panel, cloud entry and links, and rewrites their texts
 * from the app's state on each refresh. The button callbacks act through App() or Hud() and touch
 * no label themselves, so a toggled switch looks different only after the next Refresh. Bind must
 * come before Refresh, which uses the stored labels unchecked. Initialize is separate: it attaches
 * listeners to buttons owned by the two layouts and skips a layout that is absent.
 */
#include "UI/Pages/SettingsPage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Cloud/CloudSaveClient.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Kit/ShopUiIcons.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Pages/CloudText.h"

namespace Quorvel::UI {
namespace {

constexpr float SaveNoticeSeconds = 6;

// The button's object name, its caption, and the ending added to the policy site's address. The
// views point at string literals, so a copy held by a callback stays valid.
struct PolicyLink {
    std::string_view button;
    std::string_view title;
    std::string_view page;
};

constexpr std::array<PolicyLink, 3> PolicyLinks{{
    {"PrivacyPolicyButton", "PRIVACY", "privacy"},
    {"TermsOfServiceButton", "TERMS", "terms"},
    {"DataDeletionButton", "DELETE DATA", "account-deletion"},
}};

// The child is looked up by the same name in both states; only its sprite changes. A control
// without that child, or a child without an Image, is left as it is.
void RefreshAudioIcon(const LabelledButton& control, bool on) {
    SceneObject* child = control.Object().Child("Vuruvov icon volume-2");
    if (Image* icon = child ? child->Get<Image>() : nullptr) {
        icon->SetSprite(ShopUiIcons::Load(child->Scene().Assets(), on ? "volume-2" : "volume-x"));
    }
}

// The order decides: a signed-in client with work under way reads "Working...", and an
// unconfigured one reads "Not connected" whatever else holds.
std::string_view ConnectionState(const Cloud::CloudSaveClient& cloud) {
    if (!cloud.IsConfigured()) return "Not connected";
    if (cloud.IsBusy()) return "Working...";
    return cloud.IsSignedIn() ? "Signed in" : "Sign in";
}

}  // namespace

void SettingsPage::Bind(ScreenBinder& ui, UiRect& root) {
    sound_ = BindSwitch(ui, root, "Sound", "SOUND EFFECTS", "Little sounds for taps and rewards.",
                        [this] { App().ToggleSound(); });
    music_ =
        BindSwitch(ui, root, "Music", "MUSIC", "A quiet fantasy loop for your shop.", [this] { App().ToggleMusic(); });
    BindLocalSave(ui, root);
    BindCloudEntry(ui, root);
    ui.Button(root, "ResetButton", "START A NEW SHOP", [this] { Hud().OpenNewShopConfirmation(); });
    for (const PolicyLink& link : PolicyLinks) {
        ui.Button(root, link.button, link.title, [this, page = link.page] { OpenPolicy(page); });
    }
    // This caption is only the first one; Refresh swaps it when the popup lies over the main menu.
    close_ = ui.Button(root, "CloseSettingsButton", "BACK TO SHOP", [this] { Hud().ClosePopup(); });
}

LabelledButton SettingsPage::BindSwitch(ScreenBinder& ui, UiRect& root, const std::string& name,
                                        std::string_view heading, std::string_view description,
                                        std::function<void()> toggle) {
    // Object names are built from the given name: "Sound" yields "Sound settings", "Sound
    // heading", "Sound description" and "SoundButton". Changing it changes what the binder is
    // asked for.
    UiRect& frame = ui.Frame(root, name + " settings");
    ui.Label(frame, name + " heading", heading);
    ui.Label(frame, name + " description", description);
    return ui.Button(frame, name + "Button", "OFF", std::move(toggle));
}

void SettingsPage::BindLocalSave(ScreenBinder& ui, UiRect& root) {
    UiRect& frame = ui.Frame(root, "Local save settings");
    ui.Label(frame, "Local save heading", "YOUR LOCAL SAVE");
    // Bound without words, since Refresh fills it from the app's save status.
    saveStatus_ = &ui.Label(frame, "Save details");
    ui.Button(frame, "SaveButton", "SAVE NOW", [this] { SaveNow(); });
    ui.Label(frame, "Autosave explanation", "Your shop autosaves on this device as you play.");
}

void SettingsPage::BindCloudEntry(ScreenBinder& ui, UiRect& root) {
    const auto openCloud = [this] { Hud().OpenPage(Page::Cloud); };
    // The labels below are bound inside the button's own object, so the heading, state and
    // explanation belong to one control.
    UiRect& entry = ui.Button(root, "CloudSettingsButton", "", openCloud).Object();
    ui.Label(entry, "Cloud save heading", "CLOUD SAVE  >");
    cloudStatus_ = &ui.Label(entry, "Cloud connection", "Not connected");
    cloudDescription_ = &ui.Label(entry, "Cloud save explanation", CloudNeedsSetup);
}

void SettingsPage::Initialize() {
    // Where the component exists, its four option buttons must be set, because they are
    // dereferenced without a check.
    if (const auto* controls = Hud().Object().Get<ShopV017Controls>()) {
        const auto link = [this](Button& button, Page page) {
            // The page is captured by value, as the helper's parameters are gone when the button
            // is pressed.
            button.SetListener([this, page] { Hud().OpenPage(page); });
        };
        link(*controls->optionsGoalsButton, Page::Goals);
        link(*controls->optionsRecipesButton, Page::Recipes);
        link(*controls->optionsBoutiqueButton, Page::Boutique);
        link(*controls->optionsHelpButton, Page::Journal);
    }
    const ShopVuruvovGlassLayout* glass = Hud().GlassLayout();
    // Both the glass layout and its main menu button are optional.
    if (glass && glass->optionsMainMenuButton) {
        glass->optionsMainMenuButton->SetListener([this] { Hud().ShowMainMenu(); });
    }
}

void SettingsPage::SaveNow() const {
    Hud().Notify(App().Save() ? "Shop saved locally." : "Save failed. Check disk access.", SaveNoticeSeconds);
}

void SettingsPage::OpenPolicy(std::string_view page) const {
    // A verification run stops here, so pressing a policy button opens no browser.
    if (App().IsVerification()) return;
    // The two parts are joined with nothing between them, so the site constant must bring its own
    // trailing separator.
    Hud().Scene().GetDisplay().OpenUrl(fmt::format("{}{}", QUORVEL_POLICY_SITE, page));
}

void SettingsPage::Refresh(const Core::Economy& /*game*/) {
    const ShopApp& app = App();
    RefreshSwitch(sound_, app.SoundOn());
    RefreshSwitch(music_, app.MusicOn());
    saveStatus_->SetText(app.SaveStatus());
    close_.SetText(Hud().IsShowing(Layer::MainMenu) ? "BACK TO MAIN MENU" : "BACK TO SHOP");
    cloudStatus_->SetText(ConnectionState(app.Cloud()));
    cloudDescription_->SetText(app.Cloud().IsConfigured() ? "Review saved shops before uploading or restoring."
                                                          : CloudNeedsSetup);
}

void SettingsPage::RefreshSwitch(const LabelledButton& control, bool on) const {
    const ShopUiPalette& palette = Palette();
    control.SetText(on ? "ON" : "OFF");
    // Both colours are set for either state, so turning a switch off fully undoes the look of on.
    control.Paint(on ? palette.mint : palette.panel, on ? palette.ink : palette.paper);
    RefreshAudioIcon(control, on);
}

PageHeading SettingsPage::Heading(const Core::Economy& /*game*/) const {
    return {"SETTINGS", "Make yourself comfortable. Your shop stays saved."};
}

}  // namespace Quorvel::UI
