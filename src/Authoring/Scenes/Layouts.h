#pragma once

#include "Authoring/Look/ClassicLook.h"
#include "Authoring/Scenes/ScreenDraft.h"

// The hand-written look of each area of the screens. Each function is in the source file named for its area.

namespace Quorvel::Authoring {

/// Gives every element that the binders made its classic look. Both gameplay layouts start from it, and the title
/// screen's layout too.
void LayOutClassicLook(const ScreenDraft& draft);

// The classic look of each area, which `LayOutClassicLook` gives in the order of binding. Each takes the element that
// the area's binder was given, and is in the source file of the area's layout.
void ClassicHeader(const ClassicLook& look, Element root);
void ClassicFloor(const ClassicLook& look, Element root);
void ClassicShortcuts(const ClassicLook& look, Element root);
void ClassicRoomTabs(const ClassicLook& look, Element root);
void ClassicPopup(const ClassicLook& look, Element root);
void ClassicConfirmation(const ClassicLook& look, Element root);
void ClassicMainMenu(const ClassicLook& look, Element menu);
void ClassicCharacterCreator(const ClassicLook& look, Element root);
void ClassicWorldMap(const ClassicLook& look, Element root);
void ClassicTutorial(const ClassicLook& look, Element root);

/// The classic look of every page that the popup offers on this screen, in the order of the pages.
void ClassicPages(const ClassicLook& look, Element panel);

// Both screens, in "Shared". The popup comes before its pages, since it sizes their roots.
void LayOutPopup(const ScreenDraft& draft);
void LayOutConfirmation(const ScreenDraft& draft);
void AddOfflineReceipt(const ScreenDraft& draft);
/// Comes last: the tooltip, the keyboard's focus ring, and a touch target for every button.
void AddControlAids(const ScreenDraft& draft);

// The overlays of the gameplay screen, also in "Shared".
void AddNextGoalButton(const ScreenDraft& draft);
void AddNoticeCard(const ScreenDraft& draft);
/// The header tells it where the gold counter is.
void AddRewardFeedback(const ScreenDraft& draft);

// The gameplay screen, from back to front.
void LayOutFloor(const ScreenDraft& draft);
void LayOutHeader(const ScreenDraft& draft);
void LayOutRoomNavigation(const ScreenDraft& draft);
void LayOutDock(const ScreenDraft& draft);
void LayOutStationCard(const ScreenDraft& draft);
void LayOutTutorial(const ScreenDraft& draft);

/// The layouts of the pages that both screens offer, or of those only the gameplay screen offers, in the order of
/// binding.
void LayOutPages(const ScreenDraft& draft, bool titleScreenPages);

// The title screen. The world map is on both.
void LayOutMainMenu(const ScreenDraft& draft);
void LayOutCharacterCreator(const ScreenDraft& draft);
void LayOutWorldMap(const ScreenDraft& draft);
void LayOutSplash(const ScreenDraft& draft);

}  // namespace Quorvel::Authoring
