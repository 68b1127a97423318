/*
 * Builds the title and gameplay scenes and writes them to the asset output. WriteShopScene hands
 * AuthorScene a callback, and ComposeScene fills the engine it is given: camera and input first,
 * then a ScreenDraft that the layout steps share, then the entry that ties HUD and camera
 * together. The layouts look elements up by name, so DraftScreen has to create them beforehand.
 * WriteClassicAssets copies the finished output, so it belongs after WriteShopScenes.
 */
#include "Authoring/Scenes/ShopScenes.h"

#include "Application/ShopSceneEntry.h"
#include "Application/ShopSceneFlow.h"
#include "Authoring/Look/Theme.h"
#include "Authoring/Look/Typography.h"
#include "Authoring/SceneWriter.h"
#include "Authoring/Scenes/Layouts.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Ui/FocusSystem.h"
#include "UI/GameTypes.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {
namespace {

using Runtime::ShopSceneEntry;
using Runtime::ShopSceneFlow;
using Runtime::ShopSceneKind;

/// Has the binders create the screen's elements, which take no look of their own.
ScreenDraft DraftScreen(Engine& engine, ScreenStyle style) {
    const bool title = style == ScreenStyle::Title;
    UiRect& screen = UiRect::CreateRoot(engine, title ? "Main menu screen" : "Gameplay screen");
    auto& hud = screen.Add<UI::ShopHud>();
    hud.SetPaletteForAuthoring(Palette);
    hud.CreateAuthoringLayout(title ? UI::ShopScreenKind::MainMenu : UI::ShopScreenKind::Gameplay);
    if (!title) {
        screen.Add<UI::ShopV017Controls>();
        // Classic and Glass both carry these two components; here the flag alone tells them apart.
        screen.Add<UI::ShopVuruvovGlassLayout>().configured = style == ScreenStyle::Glass;
    }
    return {style, hud, screen, *hud.Root(), {}};
}

void LayOutSharedAreas(const ScreenDraft& draft) {
    LayOutPopup(draft);
    LayOutConfirmation(draft);
    AddOfflineReceipt(draft);
    LayOutPages(draft, true);
    LayOutWorldMap(draft);
}

/// Each page, dialog, tour card and the map.
void GiveEachPanelOneFace(const ScreenDraft& draft) {
    for (const auto& child : Element(draft.root)["PopupBackdrop"]["PopupPanel"].Object().Children()) {
        if (child->Name().starts_with("Popup page ")) OneFaceForButtons(*child->Get<UiRect>());
    }
    for (const char* panel : {"Confirmation", "Tutorial welcome", "Tutorial guide", "WorldMap"}) {
        // A panel that this screen lacks is skipped, so one list serves both the title and the
        // gameplay screen.
        if (UiRect* found = draft.root.Find<UiRect>(panel)) OneFaceForButtons(*found);
    }
}

void LayOutTitleScreen(const ScreenDraft& draft) {
    LayOutMainMenu(draft);
    LayOutCharacterCreator(draft);
    LayOutSplash(draft);
}

void LayOutGameplayScreen(const ScreenDraft& draft) {
    LayOutFloor(draft);
    AddNextGoalButton(draft);
    AddNoticeCard(draft);
    AddRewardFeedback(draft);
    LayOutHeader(draft);
    LayOutRoomNavigation(draft);
    LayOutDock(draft);
    LayOutStationCard(draft);
    // The second pass over the pages: LayOutSharedAreas has already made the one with `true`,
    // which the title screen gets as well.
    LayOutPages(draft, false);
    LayOutTutorial(draft);
}

void ComposeScene(Engine& engine, ScreenStyle style) {
    SceneObject& view = engine.CreateObject("Camera");
    auto& camera = view.Add<Camera>();
    view.Add<AudioListener>();
    engine.CreateObject("Input").Add<FocusSystem>();

    const ScreenDraft draft = DraftScreen(engine, style);
    // Applied whatever the style, and before the other layouts, because steps such as LayOutCard
    // and LayOutSwatches read colours back from the elements they restyle.
    LayOutClassicLook(draft);
    camera.background = draft.hud.Palette().ink;
    LayOutSharedAreas(draft);
    draft.IsTitle() ? LayOutTitleScreen(draft) : LayOutGameplayScreen(draft);
    AddControlAids(draft);
    EaseSmallPrint(draft.screen);
    if (!draft.IsClassic()) GiveEachPanelOneFace(draft);
    draft.hud.ValidateAuthoringReferences();

    // Last, so that the whole screen is enabled before the entry has it bound.
    const ShopSceneKind kind = draft.IsTitle() ? ShopSceneKind::MainMenu : ShopSceneKind::Gameplay;
    engine.CreateObject("Scene entry").Add<ShopSceneEntry>().Configure(kind, &draft.hud, &camera);
}

void WriteShopScene(Platform::AssetFolder& output, std::string_view path, ScreenStyle style) {
    UI::RegisterGameTypes();
    AuthorScene(output, path, [style](Engine& engine) { ComposeScene(engine, style); });
}

}  // namespace

void WriteShopScenes(AssetBuild& build) {
    WriteShopScene(build.output, ShopSceneFlow::MainMenuScenePath, ScreenStyle::Title);
    WriteShopScene(build.output, ShopSceneFlow::GameplayScenePath, ScreenStyle::Glass);
}

void WriteClassicAssets(const AssetBuild& build) {
    const Path folder = WithSuffix(build.output.Folder(), "-classic");
    // A copy without an overwrite option fails on a file that already exists, and files since
    // dropped from the output would linger, so the old folder goes first.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(build.output.Folder(), folder, std::filesystem::copy_options::recursive);
    Platform::AssetFolder classic(folder);
    // Takes the place of the Glass gameplay scene under the same path; the title scene stays as it
    // was copied.
    WriteShopScene(classic, ShopSceneFlow::GameplayScenePath, ScreenStyle::Classic);
}

}  // namespace Quorvel::Authoring
