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

// The classic look of each page, given its root.
void ClassicManagersPage(const ClassicLook& look, Element page);
void ClassicJournalPage(const ClassicLook& look, Element page);
void ClassicRecipesPage(const ClassicLook& look, Element page);
void ClassicBoutiquePage(const ClassicLook& look, Element page);
void ClassicSettingsPage(const ClassicLook& look, Element page);
void ClassicCloudPage(const ClassicLook& look, Element page);
void ClassicStationPage(const ClassicLook& look, Element page);
void ClassicGoalsPage(const ClassicLook& look, Element page);
void ClassicFlowPage(const ClassicLook& look, Element page);
void ClassicOrdersPage(const ClassicLook& look, Element page);
void ClassicWorkshopPage(const ClassicLook& look, Element page);
void ClassicDecoratePage(const ClassicLook& look, Element page);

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

// The pages of both screens.
void LayOutManagersPage(const ScreenDraft& draft);
void LayOutJournalPage(const ScreenDraft& draft);
void LayOutRecipesPage(const ScreenDraft& draft);
void LayOutBoutiquePage(const ScreenDraft& draft);
void LayOutSettingsPage(const ScreenDraft& draft);
void LayOutCloudPage(const ScreenDraft& draft);

// The pages of the gameplay screen.
void LayOutStationPage(const ScreenDraft& draft);
void LayOutGoalsPage(const ScreenDraft& draft);
void LayOutFlowPage(const ScreenDraft& draft);
void LayOutOrdersPage(const ScreenDraft& draft);
void LayOutWorkshopPage(const ScreenDraft& draft);
void LayOutDecoratePage(const ScreenDraft& draft);

// The title screen. The world map is on both.
void LayOutMainMenu(const ScreenDraft& draft);
void LayOutCharacterCreator(const ScreenDraft& draft);
void LayOutWorldMap(const ScreenDraft& draft);
void LayOutSplash(const ScreenDraft& draft);

}  // namespace Quorvel::Authoring
