#include "UI/Gameplay/ShopTutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Application/ShopApp.h"
#include "Application/ShopStations.h"
#include "Base/Errors.h"
#include "Core/Economy.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Ui/FocusSystem.h"
#include "Presentation/StationLayout.h"
#include "UI/Gameplay/TourLessons.h"
#include "UI/Shared/ShopRooms.h"
#include "UI/Shared/UiHierarchyBindings.h"

namespace Quorvel::UI {
namespace {

using TourLessons::LastStep;
namespace ShopStations = Runtime::ShopStations;

constexpr Color Paper = Color::From({246, 238, 215, 255});
constexpr Color Muted = Color::From({181, 200, 204, 255});
constexpr Color Gold = Color::From({255, 213, 138, 255});
constexpr Color Mint = Color::From({141, 228, 173, 255});
constexpr Color Ink = Color::From({21, 29, 43, 255});
constexpr Color Slate = Color::From({49, 67, 88, 255});

/// An instruction's lines as written need this many units.
constexpr float FullLineWidth = 500;
constexpr float DrawerGap = 16;
constexpr float FrameReach = 4;
constexpr float FrameThickness = 3;

/// The station's control while its room shows, and otherwise the way to that room.
UiRect* StationOrRoom(const HudHost& hud, int station, UiRect* (HudHost::*control)(int) const) {
    const int room = Presentation::RoomForStation(station);
    return room == hud.ActiveRoom() ? (hud.*control)(station) : hud.GetRoomNavigationTarget(room);
}

/// The next room along; from the last one, the room before it.
int OnwardRoom(int room) {
    const int index = RoomNavigationIndex(room);
    return GetRoomAtNavigationIndex(room == RoomNavigationOrder.back() ? index - 1 : index + 1);
}

}  // namespace

void ShopTutorial::Initialize(ShopApp* owner, HudHost& hud) {
    if (!owner) throw ArgumentException("The tutorial needs a session.", "owner");
    app_ = owner;
    Bind(hud);
}

void ShopTutorial::CreateAuthoringLayout(HudHost& hud) {
    if (Engine::IsPlaying()) throw InvalidOperationException("Create tutorial layouts outside Play mode.");
    if (!hud.LayoutBindings() || !hud.LayoutBindings()->IsAuthoring()) {
        throw InvalidOperationException("The tutorial must share the HUD's active authoring transaction.");
    }
    if (welcome_ || callout_ || focus_) {
        throw InvalidOperationException(
            "The tutorial already has a layout. Edit its authored objects instead of recreating them.");
    }
    app_ = nullptr;
    Bind(hud);
    for (UiRect* layer : {welcome_.Get(), callout_.Get(), focus_.Get()}) layer->SetActive(false);
}

void ShopTutorial::Bind(HudHost& hud) {
    if (!hud.LayoutBindings() || !hud.Root()) {
        throw InvalidOperationException("The tutorial needs an initialized HUD layout binding transaction.");
    }
    hud_ = hud;
    runtimeActions_.clear();
    ScreenBinder ui(hud, *hud.LayoutBindings());
    BindWelcome(ui, *hud.Root());
    BindCallout(ui, *hud.Root());
    BindFocusFrame(ui, *hud.Root());
}

void ShopTutorial::BindWelcome(ScreenBinder& ui, UiRect& root) {
    welcome_ = ui.Shield(root, "Tutorial welcome", WholeLayout, {0.02f, 0.035f, 0.055f, 0.88f});
    UiRect& card = ui.Shield(*welcome_, "Welcome card", {460, 245, 680, 490}, Color::From({35, 48, 67, 255}));
    ui.Box(card, "Welcome accent", {0, 0, 680, 4}, Gold);
    ui.Label(card, "Welcome eyebrow", "WELCOME TO VAZIZEZAV", {36, 28, 608, 22}, 13, Gold);
    ui.Label(card, "Welcome title", "Your little quorvel", {34, 66, 612, 55}, 32, Paper, Typeface::Display);
    welcomeIntro_ = &ui.Label(card, "Welcome intro", "", {36, 137, 608, 66}, 19, Muted);
    ui.Label(card, "Production loop", "GATHER  →  CRAFT  →  DELIVER  →  SELL", {36, 219, 608, 35}, 20, Mint,
             Typeface::Display);
    welcomePromise_ = &ui.Label(card, "Welcome promise", "", {36, 276, 608, 60}, 17, Muted);
    start_ = BindButton(ui, card, "StartTutorialButton", "SHOW ME AROUND", {36, 357, 608, 54}, Mint,
                        Command(&ShopApp::StartTutorial));
    constexpr Area WayOut{36, 425, 608, 38};
    welcomeSkip_ =
        BindButton(ui, card, "SkipTutorialButton", "BACK TO MY SHOP", WayOut, Slate, Command(&ShopApp::SkipTutorial));
    menu_ = BindButton(ui, card, "TutorialMenuButton", "BACK TO MAIN MENU", WayOut, Slate,
                       [this] { hud_->ShowMainMenu(); });
}

void ShopTutorial::BindCallout(ScreenBinder& ui, UiRect& root) {
    UiRect& guide = ui.Shield(root, "Tutorial guide", {360, 835, 880, 95}, Color::From({42, 33, 60, 252}));
    callout_ = guide;
    ui.Box(guide, "Guide accent", {0, 0, 4, 95}, Gold);
    stepLabel_ = &ui.Label(guide, "Tutorial step", "", {18, 16, 86, 63}, 14, Gold);
    instruction_ = &ui.Label(guide, "Tutorial instruction", "", {110, 16, 568, 68}, 16, Paper);
    skip_ = BindButton(ui, guide, "SkipTutorialButton", "SKIP REPLAY", {700, 5, 160, 24}, Slate,
                       Command(&ShopApp::SkipTutorial));
    constexpr Area Onward{700, 37, 160, 43};
    next_ = BindButton(ui, guide, "NextTutorialButton", "NEXT  >", Onward, Mint, Command(&ShopApp::AdvanceTutorial));
    finish_ =
        BindButton(ui, guide, "FinishTutorialButton", "OPEN MY SHOP", Onward, Mint, Command(&ShopApp::FinishTutorial));
    finish_.SetActive(false);
}

void ShopTutorial::BindFocusFrame(ScreenBinder& ui, UiRect& root) {
    focus_ = ui.Rect(root, "Tutorial highlight", {0, 0, 100, 100});
    for (int edge = 0; edge < std::ssize(edges_); ++edge) {
        edges_[edge] = &ui.Box(*focus_, fmt::format("Focus edge {}", edge), {0, 0, 1, 1}, Gold);
    }
}

LabelledButton ShopTutorial::BindButton(ScreenBinder& ui, UiRect& parent, std::string_view name, std::string_view title,
                                        Area area, Color colour, std::function<void()> action) {
    UiRect& face = ui.Shield(parent, name, area, colour);
    auto& button = UiHierarchyBindings::Component<Button>(face);
    button.SetTargetGraphic(face.GetGraphic());
    if (!ui.IsAuthoring()) runtimeActions_.push_back(button.Subscribe(std::move(action)));
    Text& label = ui.Label(face, "Label", title, {6, 0, area.width - 12, area.height}, 14, colour == Mint ? Ink : Paper,
                           Typeface::Body, TextAlign::MiddleCenter);
    label.Style().bold = true;
    return {&button, &label};
}

std::function<void()> ShopTutorial::Command(void (ShopApp::*command)()) {
    return [this, command] {
        std::invoke(command, *app_);
        Refresh();
        SelectWayOn();
    };
}

void ShopTutorial::SelectWayOn() const {
    FocusSystem* focus = FocusSystem::Current();
    if (!focus || !ActiveGuide()) return;
    focus->Select(&(next_.Object().IsActiveInHierarchy() ? next_ : finish_).Object());
}

UiRect* ShopTutorial::ActiveGuide() const {
    return callout_ && callout_->IsActiveInHierarchy() ? callout_.Get() : nullptr;
}

void ShopTutorial::Refresh() {
    if (!app_ || !app_->SharedGame() || !hud_ || !welcome_ || !callout_ || !focus_) return;
    const int step = app_->Game().State().tutorialStep;
    const bool covered =
        app_->IsSplashShowing() || hud_->IsMainMenuOpen() || hud_->IsWorldMapOpen() || hud_->IsCharacterCreatorOpen();
    const bool shopOpen = app_->Game().IsShopOpen();
    const bool popup = hud_->IsPopupOpen();
    const bool welcoming = !covered && step == 0 && !popup;
    const bool inLesson = !covered && step >= 1 && step <= LastStep;
    // The lessons send the player to a station's page, so the callout stays beside that one.
    const bool teaching = inLesson && (!popup || hud_->IsStationPopupOpen());

    welcome_->SetActive(welcoming);
    callout_->SetActive(teaching);
    if (!covered) WriteWelcome(shopOpen);
    if (inLesson) WriteLesson(step, shopOpen);
    if (welcoming) {
        welcome_->MoveToFront();
        hud_->ConstrainScreenFocus(*welcome_, start_.button);
    }
    if (teaching) {
        callout_->MoveToFront();
        MakeRoomForDrawer();
    }
    ShowFocus(teaching && !popup ? FocusTarget(step) : nullptr);
    hud_->RefreshFocus();
}

void ShopTutorial::WriteWelcome(bool shopOpen) const {
    welcomeIntro_->SetText(TourLessons::WelcomeIntro(shopOpen));
    welcomePromise_->SetText(TourLessons::WelcomePromise(shopOpen));
    welcomeSkip_.SetActive(shopOpen);
    menu_.SetActive(!shopOpen);
}

void ShopTutorial::WriteLesson(int step, bool shopOpen) const {
    stepLabel_->SetText(TourLessons::StepLabel(step, shopOpen));
    const std::string lesson = TourLessons::Instruction(step, shopOpen, hud_->UsesVuruvovGlassLayout());
    instruction_->SetText(instruction_->Object().Size().x < FullLineWidth ? TourLessons::Reflow(lesson) : lesson);
    skip_.SetActive(step < LastStep && shopOpen);
    next_.SetActive(step < LastStep);
    finish_.SetActive(step == LastStep);
    finish_.SetText(shopOpen ? "BACK TO MY SHOP" : "OPEN MY SHOP");
}

void ShopTutorial::MakeRoomForDrawer() {
    float shift = 0;
    if (const UiRect* drawer = hud_->ActivePopup()) {
        const UiRect& root = *hud_->Root();
        const float authoredRight = callout_->BoundsIn(root).XMax() + calloutShift_;
        shift = std::max(0.0f, std::round(authoredRight + DrawerGap - drawer->BoundsIn(root).x));
    }
    callout_->SetAnchoredPosition(callout_->AnchoredPosition() + Vec2(calloutShift_ - shift, 0));
    calloutShift_ = shift;
}

UiRect* ShopTutorial::FocusTarget(int step) const {
    switch (step) {
        case 1: return StationOrRoom(*hud_, ShopStations::ProducerStation(0), &HudHost::GetTapTarget);
        case 2:
        case 3: return StationOrRoom(*hud_, ShopStations::CraftStation(0), &HudHost::GetStationButton);
        case 4: return StationOrRoom(*hud_, ShopStations::Counter, &HudHost::GetStationButton);
        case 5: return hud_->GetRoomNavigationTarget(OnwardRoom(hud_->ActiveRoom()));
        default: return nullptr;
    }
}

void ShopTutorial::ShowFocus(const UiRect* target) const {
    const bool shown = target && target->IsActiveInHierarchy();
    focus_->SetActive(shown);
    if (!shown) return;

    const Rect layout = hud_->Root()->LocalRect();
    const Rect frame = target->BoundsIn(*hud_->Root()).Inset(-FrameReach, -FrameReach);
    focus_->PlaceTopLeft(frame.x - layout.x, layout.YMax() - frame.YMax(), frame.width, frame.height);
    const float side = frame.height - 2 * FrameThickness;
    edges_[0]->PlaceTopLeft(0, 0, frame.width, FrameThickness);
    edges_[1]->PlaceTopLeft(0, frame.height - FrameThickness, frame.width, FrameThickness);
    edges_[2]->PlaceTopLeft(0, FrameThickness, FrameThickness, side);
    edges_[3]->PlaceTopLeft(frame.width - FrameThickness, FrameThickness, FrameThickness, side);

    const auto wave = static_cast<float>(std::sin(4 * GetEngine().Time()));
    for (UiRect* edge : edges_) edge->GetGraphic()->SetColor(Gold.WithAlpha(0.7f + 0.3f * wave * wave));
    focus_->MoveToFront();
}

}  // namespace Quorvel::UI
