/*
 * Checks the loaded scene and its HUD in three independent passes: which objects are there,
 * whether binding a screen keeps hand-made edits, and how the interface fills the window. Results
 * are reported through Require on the shared run. The binding pass builds objects of its own, so
 * it works on a clone, removes it afterwards and compares the economy with a snapshot taken first.
 * The layout pass requires a shop floor, so it suits the gameplay screen and not the main menu.
 */
#include "QA/Session/SceneChecks.h"

#include <fmt/core.h>

#include "Base/ScopeExit.h"
#include "Base/Utf8.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/UiCanvas.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "UI/Gameplay/ShopTutorial.h"

namespace Quorvel::QA {
namespace {

// These three values are stamped on a label before binding and compared exactly afterwards. They
// show preservation just as long as they differ from what binding would write itself.
constexpr std::string_view DesignerText = "Designer-authored copy";
constexpr Color DesignerColor{0.28f, 0.62f, 0.85f, 1};
constexpr int DesignerFontSize = 17;

template <class T>
bool ExactlyOne(const SceneOwner& scene) {
    // A missing object fails as surely as a duplicate: a size of 0 or 2 both give false.
    return scene.FindAll<T>().size() == 1;
}

float Area(const UiRect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// What the edited label should read once bound: only the gameplay title follows the state.
std::string ExpectedLabel(const RuntimeSmoke& run) {
    // The menu wordmark must keep the stamped text. The gameplay title is rewritten from the
    // state, so a location named "Old Pier" is expected as "OLD PIER", or unchanged in the layout
    // that shows names as they are.
    if (run.Hud().IsMainMenuOpen()) return std::string(DesignerText);
    const std::string location = run.Game().ActiveLocationName();
    return UsesVuruvovGlassLayout(run) ? location : Utf8::ToUpper(location);
}

}  // namespace

void CheckSceneComposition(RuntimeSmoke& run, Runtime::ShopSceneKind kind) {
    const SceneOwner& scene = run.Scene();
    const std::string_view name = ToString(kind);
    run.Require(run.App().CurrentScene() == kind && scene.SceneName() == name,
                fmt::format("The active scene matches its attached {} screen.", name));
    run.Require(
        ExactlyOne<ShopApp>(scene) && ExactlyOne<UiCanvas>(scene) && ExactlyOne<FocusSystem>(scene) &&
            ExactlyOne<AudioListener>(scene),
        fmt::format("{} has one persistent session, one view Canvas, one input system and one audio listener.", name));

    UI::ShopHud& hud = run.Hud();
    run.Require(hud.HasAuthoredLayout(),
                fmt::format("{} binds a saved hierarchy instead of creating a runtime-only layout.", name));
    hud.ValidateAuthoringReferences();
    const bool hasTutorial = hud.Object().Get<UI::ShopTutorial>() != nullptr;
    // The two kinds are mirror images: what one screen must have, the other must lack. A menu
    // object left in gameplay therefore fails just like a missing floor.
    if (kind == Runtime::ShopSceneKind::MainMenu) {
        run.Require(!hud.MainFloor() && hud.MenuView() && !hasTutorial,
                    "MainMenu owns its independent menu view and excludes gameplay floor/tutorial objects.");
    } else {
        run.Require(
            hud.MainFloor() && !hud.MenuView() && !hud.MainMenuRoot() && !hud.CharacterCreatorRoot() && hasTutorial,
            "Gameplay owns its floor and tutorial and excludes menu/character-creator objects.");
    }
}

void CheckAuthoredBindingPreservation(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    SceneObject& holder = run.Scene().CreateObject("Isolated authored binding check");
    // The clone hangs under the holder, so destroying the holder is the whole cleanup. The guard
    // also runs when a later step throws.
    const ScopeExit removeCopy([&] { holder.Destroy(); });
    // The holder is switched off before the clone is made, so the copy is placed under an inactive
    // parent from the start.
    holder.SetActive(false);
    const SceneObject& copy = run.Hud().Object().Clone(&holder);

    const bool menu = run.Hud().IsMainMenuOpen();
    const std::string_view labelName = menu ? "Menu wordmark" : "Brand";
    const Handle<Text> label = copy.Find<Text>(labelName);
    run.Require(label, fmt::format("The authored {} label is independently addressable.", labelName));
    // An offset from the authored position, not a fixed point: a label at (10, 20) moves to (17,
    // 23), so a reset to the authored place shows up.
    const Vec2 position = label->Object().AnchoredPosition() + Vec2(7, 3);
    label->SetText(DesignerText);
    label->SetColor(DesignerColor);
    label->SetFontSize(DesignerFontSize);
    label->Object().SetAnchoredPosition(position);
    // Counted after the edits and before binding, so any object that Initialize adds or drops
    // changes the number.
    const std::size_t objects = copy.FindAll<SceneObject>().size();

    // The second pass catches binding that works once but adds or overwrites something when
    // repeated.
    for (int pass = 0; pass < 2; ++pass) copy.Get<UI::ShopHud>()->Initialize(run.App(), menu);

    run.Require(label->GetText() == ExpectedLabel(run) && label->GetColor() == DesignerColor &&
                    label->FontSize() == DesignerFontSize && label->Object().AnchoredPosition() == position,
                menu ? "Binding and repeated initialization preserve authored text, colour, font size and position."
                     : "Binding refreshes the dynamic market title from actual state while preserving authored colour, "
                       "font size and position.");
    run.Require(copy.FindAll<SceneObject>().size() == objects,
                "Binding existing UI creates no duplicate hierarchy or replacement controls.");
    RequireUnchanged(run, before, "Binding a screen never replaces or mutates its economy.");
}

void CheckLayout(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    const Vec2 window = run.Scene().Screen().Size();
    // The last argument allows a margin of 1 at the window's edges.
    run.Require(LiesWithin(GlassScreenRect(*hud.Root()), {0, 0, window.x, window.y}, 1),
                "Complete interface fits inside the player window.");
    // The null test comes first because the menu screen has no floor to dereference. With a root
    // of 1000 by 800, the floor must cover more than 560,000.
    run.Require(hud.MainFloor() && Area(*hud.MainFloor()) > 0.7f * Area(*hud.Root()),
                "The shop floor occupies more than seventy percent of the main interface.");
}

}  // namespace Quorvel::QA
