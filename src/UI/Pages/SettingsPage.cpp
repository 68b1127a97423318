#include "UI/Pages/SettingsPage.h"

namespace Quorvel::UI {

void SettingsPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void SettingsPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading SettingsPage::Heading(const Core::Economy& /*game*/) const {
    return {"SETTINGS", "Make yourself comfortable. Your shop stays saved."};
}

}  // namespace Quorvel::UI
