#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel::Authoring {

void LayOutSplash(const ScreenDraft& draft) {
    // Beside the layout root, not in it, because the menu raises itself there on every frame.
    const Element splash = Element(draft.screen).Add("Halvern splash").Centred(LayoutWidth, LayoutHeight).Hide();
    AddBackdrop(splash, "night-sky");

    const Element mark = splash.Add("Halvern mark").At(500, 256, 600, 440);
    PlaceScenery(mark.Add("Emblem"), "makers-mark", 154, 0);
    Wordmark(mark.Add("Maker's name").At(0, 312, 600, 120)).Say("HALVERN").FontSize(96).Align(TextAlign::MiddleCenter);

    auto& view = splash.With<UI::HalvernSplashView>();
    view.group = splash.With<UiGroup>();
    view.mark = mark.Object();
    view.skipButton = QuietButton(splash.Add("SplashSkipButton").At(728, 864, 144, 48)).Say("SKIP").As<Button>();
}

}  // namespace Quorvel::Authoring
