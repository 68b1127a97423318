/*
 * Shows the step stored in the game's state as a welcome card, a lesson callout and a pulsing
 * frame round the control to use. `Bind` creates the parts, for play through `Initialize` or for
 * editing through `CreateAuthoringLayout`. `Refresh` then derives everything visible from the
 * step, the open layers and the popups, on each update and after each command. Buttons send
 * commands to the session and never change the step themselves.
 */
#include "UI/Gameplay/ShopTutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Application/ShopApp.h"
#include "Application/ShopStations.h"
#include "Base/Errors.h"
#include "Core/Economy.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/FocusSystem.h"
#include "Presentation/StationLayout.h"
#include "UI/Gameplay/TourLessons.h"
#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using TourLessons::LastStep;
namespace ShopStations = Runtime::ShopStations;

/// An instruction's lines as written need this many units.
constexpr float FullLineWidth = 500;
// In order: the space kept between callout and popup, how far the highlight extends past its
// control, and the thickness of its strips.
constexpr float DrawerGap = 16;
constexpr float FrameReach = 4;
constexpr float FrameThickness = 3;

/// The station's control while its room shows, and otherwise the way to that room.
UiRect* StationOrRoom(const HudHost& hud, int station, UiRect* (HudHost::*control)(int) const) {
    // `control` selects which of the HUD's lookups to use, as a station may have a tap target as
    // well as a button.
    const int room = Presentation::RoomForStation(station);
    return room == hud.ActiveRoom() ? (hud.*control)(station) : hud.GetRoomNavigationTarget(room);
}

/// The next room along; from the last one, the room before it.
int OnwardRoom(int room) {
    // Stepping back from the last room keeps the result inside the order, so there is still a room
    // to point at.
    const int index = RoomNavigationIndex(room);
    return GetRoomAtNavigationIndex(room == RoomNavigationOrder.back() ? index - 1 : index + 1);
}

}  // namespace

void ShopTutorial::Initialize(ShopApp* owner, HudHost& hud) {
    if (!owner) throw ArgumentException("The tutorial needs a session.", "owner");
    // Set before binding, because the button commands work through `app_`.
    app_ = owner;
    Bind(hud);
}

void ShopTutorial::CreateAuthoringLayout(HudHost& hud) {
    // All checks come before the first change, so a refused call leaves the tutorial as it was.
    if (Scene().IsPlaying()) throw InvalidOperationException("Create tutorial layouts outside Play mode.");
    if (!hud.LayoutBindings() || !hud.LayoutBindings()->IsAuthoring()) {
        throw InvalidOperationException("The tutorial must share the HUD's active authoring transaction.");
    }
    if (welcome_ || callout_ || focus_) {
        throw InvalidOperationException(
            "The tutorial already has a layout. Edit its authored objects instead of recreating them.");
    }
    // Without a session `Refresh` returns at once, so the layers hidden below stay hidden.
    app_ = nullptr;
    Bind(hud);
    for (UiRect* layer : {welcome_.Get(), callout_.Get(), focus_.Get()}) layer->SetActive(false);
}

void ShopTutorial::Bind(HudHost& hud) {
    if (!hud.LayoutBindings() || !hud.Root()) {
        throw InvalidOperationException("The tutorial needs an initialized HUD layout binding transaction.");
    }
    hud_ = hud;
    // Drops the subscriptions of an earlier binding, so that one click doesn't run its action
    // twice.
    runtimeActions_.clear();
    ScreenBinder ui(hud, *hud.LayoutBindings());
    BindWelcome(ui, *hud.Root());
    BindCallout(ui, *hud.Root());
    BindFocusFrame(ui, *hud.Root());
}

void ShopTutorial::BindWelcome(ScreenBinder& ui, UiRect& root) {
    welcome_ = ui.Shield(root, "Tutorial welcome");
    UiRect& card = ui.Shield(*welcome_, "Welcome card");
    ui.Box(card, "Welcome accent");
    ui.Label(card, "Welcome eyebrow", "WELCOME TO VAZIZEZAV");
    ui.Label(card, "Welcome title", "Your little quorvel");
    welcomeIntro_ = &ui.Label(card, "Welcome intro");
    ui.Label(card, "Production loop", "GATHER  →  CRAFT  →  DELIVER  →  SELL");
    welcomePromise_ = &ui.Label(card, "Welcome promise");
    start_ = BindButton(ui, card, "StartTutorialButton", "SHOW ME AROUND", Command(&ShopApp::StartTutorial));
    welcomeSkip_ = BindButton(ui, card, "SkipTutorialButton", "BACK TO MY SHOP", Command(&ShopApp::SkipTutorial));
    menu_ = BindButton(ui, card, "TutorialMenuButton", "BACK TO MAIN MENU", [this] { hud_->ShowMainMenu(); });
}

void ShopTutorial::BindCallout(ScreenBinder& ui, UiRect& root) {
    UiRect& guide = ui.Shield(root, "Tutorial guide");
    callout_ = guide;
    ui.Box(guide, "Guide accent");
    stepLabel_ = &ui.Label(guide, "Tutorial step");
    instruction_ = &ui.Label(guide, "Tutorial instruction");
    skip_ = BindButton(ui, guide, "SkipTutorialButton", "SKIP REPLAY", Command(&ShopApp::SkipTutorial));
    next_ = BindButton(ui, guide, "NextTutorialButton", "NEXT  >", Command(&ShopApp::AdvanceTutorial));
    finish_ = BindButton(ui, guide, "FinishTutorialButton", "OPEN MY SHOP", Command(&ShopApp::FinishTutorial));
    finish_.SetActive(false);
}

void ShopTutorial::BindFocusFrame(ScreenBinder& ui, UiRect& root) {
    focus_ = ui.Rect(root, "Tutorial highlight");
    for (int edge = 0; edge < std::ssize(edges_); ++edge)
        edges_[edge] = &ui.Box(*focus_, fmt::format("Focus edge {}", edge));
}

LabelledButton ShopTutorial::BindButton(ScreenBinder& ui, UiRect& parent, std::string_view name, std::string_view title,
                                        std::function<void()> action) {
    UiRect& face = ui.Shield(parent, name);
    auto& button = UiHierarchyBindings::Component<Button>(face);
    button.SetTargetGraphic(face.GetGraphic());
    // An authored layout gets the button but no listener. In play the subscription is kept in
    // `runtimeActions_`, as the action refers to this object.
    if (!ui.IsAuthoring()) runtimeActions_.push_back(button.Subscribe(std::move(action)));
    return {&button, &ui.Label(face, "Label", title)};
}

std::function<void()> ShopTutorial::Command(void (ShopApp::*command)()) {
    return [this, command] {
        // The order matters: the command may change the step, `Refresh` then shows the matching
        // button, and `SelectWayOn` picks whichever is active.
        std::invoke(command, *app_);
        Refresh();
        SelectWayOn();
    };
}

void ShopTutorial::SelectWayOn() const {
    FocusSystem* focus = FocusSystem::Current();
    // With the callout hidden, as after a skip, the keyboard focus is left alone.
    if (!focus || !ActiveGuide()) return;
    focus->Select(&(next_.Object().IsActiveInHierarchy() ? next_ : finish_).Object());
}

UiRect* ShopTutorial::ActiveGuide() const {
    return callout_ && callout_->IsActiveInHierarchy() ? callout_.Get() : nullptr;
}

void ShopTutorial::Refresh() {
    if (!app_ || !app_->SharedGame() || !hud_ || !welcome_ || !callout_ || !focus_) return;
    const int step = app_->Game().State().tutorialStep;
    const bool covered = app_->IsSplashShowing() || hud_->IsShowing(Layer::MainMenu) || hud_->IsShowing(Layer::Map) ||
                         hud_->IsShowing(Layer::Creator);
    const bool shopOpen = app_->Game().IsShopOpen();
    const bool popup = hud_->IsPopupOpen();
    // Step 0 is the welcome and 1 to `LastStep` are lessons; any other value shows neither.
    const bool welcoming = !covered && step == 0 && !popup;
    const bool inLesson = !covered && step >= 1 && step <= LastStep;
    // The lessons send the player to a station's page, so the callout stays beside that one.
    const bool teaching = inLesson && (!popup || hud_->IsStationPopupOpen());

    welcome_->SetActive(welcoming);
    callout_->SetActive(teaching);
    if (!covered) WriteWelcome(shopOpen);
    // Tests `inLesson` rather than `teaching`, so the text stays current while a popup hides the
    // callout.
    if (inLesson) WriteLesson(step, shopOpen);
    if (welcoming) hud_->ConstrainScreenFocus(*welcome_, start_.button);
    if (teaching) MakeRoomForDrawer();
    // Any popup removes the frame, even a station's, beside which the callout remains.
    ShowFocus(teaching && !popup ? FocusTarget(step) : nullptr);
    // The backmost of the tour's layers, and with it the others.
    hud_->RaiseLayer(Layer::TourWelcome);
    hud_->RefreshFocus();
}

void ShopTutorial::WriteWelcome(bool shopOpen) const {
    welcomeIntro_->SetText(TourLessons::WelcomeIntro(shopOpen));
    welcomePromise_->SetText(TourLessons::WelcomePromise(shopOpen));
    // Exactly one of these two shows: back to the shop if it is open already, otherwise back to
    // the menu.
    welcomeSkip_.SetActive(shopOpen);
    menu_.SetActive(!shopOpen);
}

void ShopTutorial::WriteLesson(int step, bool shopOpen) const {
    stepLabel_->SetText(TourLessons::StepLabel(step, shopOpen));
    const std::string lesson = TourLessons::Instruction(step, shopOpen, hud_->UsesVuruvovGlassLayout());
    // The written line breaks suit the full width only, so a narrower label gets the lesson
    // reflowed.
    instruction_->SetText(instruction_->Object().Size().x < FullLineWidth ? TourLessons::Reflow(lesson) : lesson);
    // Skipping is offered only when the shop is already open, and not on the last step, where the
    // finish button takes over.
    skip_.SetActive(step < LastStep && shopOpen);
    next_.SetActive(step < LastStep);
    finish_.SetActive(step == LastStep);
    finish_.SetText(shopOpen ? "BACK TO MY SHOP" : "OPEN MY SHOP");
}

void ShopTutorial::MakeRoomForDrawer() {
    float shift = 0;
    if (const UiRect* drawer = hud_->ActivePopup()) {
        const UiRect& root = *hud_->Root();
        // Adding the current shift back gives the authored edge. With that edge at 620 and a
        // drawer starting at 560, the shift is 620 + 16 - 560 = 76. On the next pass the callout
        // ends at 544, and 544 + 76 is 620 again, so it stays put; without the addition it would
        // jump back and forth.
        const float authoredRight = callout_->BoundsIn(root).XMax() + calloutShift_;
        shift = std::max(0.0f, std::round(authoredRight + DrawerGap - drawer->BoundsIn(root).x));
    }
    // Moves by the difference between old and new shift, so closing the popup brings the callout
    // back to its place.
    callout_->SetAnchoredPosition(callout_->AnchoredPosition() + Vec2(calloutShift_ - shift, 0));
    calloutShift_ = shift;
}

UiRect* ShopTutorial::FocusTarget(int step) const {
    // Evaluated on each refresh, so entering the right room moves the frame from the way there to
    // the station's control. Steps without a case get no frame.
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
    // A negative inset enlarges: a control of 100 by 40 gets a frame of 108 by 48.
    const Rect frame = target->BoundsIn(*hud_->Root()).Inset(-FrameReach, -FrameReach);
    // Turns bounds whose y grows upwards into distances from the top left. In a root from -960 to
    // 960 and -540 to 540, a frame with left -100 and top 50 lands at 860, 490.
    focus_->PlaceTopLeft(frame.x - layout.x, layout.YMax() - frame.YMax(), frame.width, frame.height);
    // The side strips fit between the top and bottom ones, 42 units in a frame 48 high, so the
    // translucent corners aren't painted twice.
    const float side = frame.height - 2 * FrameThickness;
    edges_[0]->PlaceTopLeft(0, 0, frame.width, FrameThickness);
    edges_[1]->PlaceTopLeft(0, frame.height - FrameThickness, frame.width, FrameThickness);
    edges_[2]->PlaceTopLeft(0, FrameThickness, FrameThickness, side);
    edges_[3]->PlaceTopLeft(frame.width - FrameThickness, FrameThickness, FrameThickness, side);

    const auto wave = static_cast<float>(std::sin(4 * Scene().Time()));
    // Squaring keeps the wave between 0 and 1, so the alpha swings from 0.7 to 1, about once every
    // 0.8 seconds.
    for (UiRect* edge : edges_) edge->GetGraphic()->SetColor(Gold.WithAlpha(0.7f + 0.3f * wave * wave));
}

}  // namespace Quorvel::UI
