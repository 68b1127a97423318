/*
 * Takes a screen from its authored tree to a running one, and down again in OnDestroy.
 * CreateAuthoringLayout and Initialize share BindLayout, which names the elements and fills
 * `parts_`: the first creates them while authoring, the second finds them in the game. Initialize
 * checks the references, binds, restores the authored look, sets `initialized_`, and only then
 * wires the parts and refreshes. The splash and the event notices are started by separate calls,
 * the notices only after binding.
 */
#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/UiCanvas.h"
#include "UI/HudParts.h"
#include "UI/Kit/AuthoredHandles.h"
#include "UI/Kit/UiAuthoredAppearance.h"
#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/LayerStack.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/MainMenu/HalvernSplashView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/ShopHud.h"

namespace Quorvel::UI {
namespace {

constexpr float WelcomeSeconds = 16;

void Require(bool condition, const char* message) {
    if (!condition) throw InvalidOperationException(message);
}

}  // namespace

// Constructor and destructor are defined here, where HudParts and LayerStack are complete types,
// because the `unique_ptr` members need that to destroy them.
ShopHud::ShopHud() = default;
ShopHud::~ShopHud() = default;

void ShopHud::SetPaletteForAuthoring(const ShopUiPalette& palette) {
    Require(!Scene().IsPlaying(), "Assign the palette before Play mode.");
    palette_ = palette;
}

void ShopHud::SetMenuViewForAuthoring(MainMenuView* view) {
    Require(!Scene().IsPlaying(), "Assign authored menu views before entering Play mode.");
    mainMenuView_ = view;
}

void ShopHud::CreateAuthoringLayout(ShopScreenKind kind) {
    // Checked before a field changes, so a refused call leaves the screen as it was.
    Require(!Scene().IsPlaying() && Object().Children().empty() && !HasAuthoredLayout(),
            "Create the initial layout on a new empty screen only. Edit existing screen templates directly.");
    sceneKind_ = kind;
    layoutBindings_ = Object().GetOrAdd<UiHierarchyBindings>();
    BindLayout(true);
}

bool ShopHud::HasAuthoredLayout() const {
    // A binding table without entries counts as no layout.
    return layoutBindings_ && layoutBindings_->Count() > 0;
}

void ShopHud::ValidateAuthoringReferences() const {
    Require(palette_.has_value(), "Assign the shared ShopUiPalette asset to this screen.");
    // The order matters: this also proves that `layoutBindings_` is set before the next step uses
    // it.
    Require(HasAuthoredLayout(),
            "This screen needs an authored screen template. Run Quorvel / Create Editable Scenes once.");
    layoutBindings_->ValidateReferences();
    Require(Canvas() && Object().Get<UiScaler>() && Object().Get<UiRaycaster>(),
            "The authored screen is missing a Canvas, scaler or raycaster.");
    if (sceneKind_ == ShopScreenKind::MainMenu) {
        Require(mainMenuView_ && mainMenuView_->HasRequiredBindings(),
                "The Main Menu scene needs its authored MainMenuView and button references.");
    } else {
        Require(Object().Get<ShopTutorial>(), "The Gameplay screen needs its authored tutorial component.");
        const auto* controls = Object().Get<ShopV017Controls>();
        Require(controls, "Apply the v0.17 gameplay authoring update before playing.");
        RequireAuthoredHandles(*controls);
    }
}

void ShopHud::Initialize(ShopApp& owner, bool menuScene) {
    // A repeat with the same session returns here, before `menuScene` is compared.
    if (initialized_) return Require(app_ == &owner, "A screen cannot bind to two sessions.");
    Require(menuScene == (sceneKind_ == ShopScreenKind::MainMenu),
            "The scene entry and authored screen kind do not match.");
    // Nothing has been set yet, so a failure here needs no undoing.
    ValidateAuthoringReferences();

    // Set ahead of binding, which hands `app_` to the tutorial.
    app_ = owner;
    try {
        // Constructed before the pass, which overwrites places, colours and texts with the first
        // layout, so that Restore can bring the authored look back.
        UiAuthoredAppearance authored(Object());
        BindLayout(false);
        authored.Restore();
        // Set before the parts are wired, because until then Parts throws and IsShowing answers
        // false.
        initialized_ = true;
        InitializeParts();
    } catch (...) {
        // Half-bound parts must never be refreshed or clicked.
        initialized_ = false;
        app_ = nullptr;
        throw;
    }
    if (!owner.WelcomeMessage().empty()) Notify(owner.WelcomeMessage(), WelcomeSeconds);
    Refresh();
    // The tutorial is not in `parts.refreshed`, so Refresh does not reach it.
    if (parts_->tutorial) parts_->tutorial->Refresh();
}

void ShopHud::BindLayout(bool authoring) {
    UiRect& screen = UiHierarchyBindings::Component<UiCanvas>(Object()).Object();
    UiHierarchyBindings::Component<UiScaler>(screen);
    UiHierarchyBindings::Component<UiRaycaster>(screen);

    layoutBindings_->Begin(authoring);
    ScreenBinder ui(*this, *layoutBindings_);
    ui.Box(screen, "Backdrop");
    root_ = &ui.Rect(screen, "Shop layout");

    parts_ = std::make_unique<HudParts>(*this);
    // Which parts are bound depends on the scene kind and not on `authoring`, so that both passes
    // name the same elements.
    const bool gameplay = sceneKind_ == ShopScreenKind::Gameplay;
    if (gameplay) parts_->gameplay.emplace(*this, titles).Bind(ui, *root_);
    parts_->popup.Bind(ui, *root_);
    parts_->dialog.Bind(ui, *root_);
    if (!gameplay) {
        BuildMainMenu(ui);
        parts_->creator.emplace(*this).Bind(ui, *root_);
    }
    parts_->map.Bind(ui, *root_);
    if (gameplay) {
        parts_->tutorial = UiHierarchyBindings::Component<ShopTutorial>(screen);
        if (authoring) {
            parts_->tutorial->CreateAuthoringLayout(*this);
        } else {
            parts_->tutorial->Initialize(app_, *this);
        }
    }
    layoutBindings_->Finish();
}

void ShopHud::BuildMainMenu(ScreenBinder& ui) {
    // The menu holds its own references, and so stays out of the binding table.
    if (ui.IsAuthoring()) {
        SetMenuViewForAuthoring(&UiRect::Create(*root_, "MainMenu").Add<MainMenuView>());
        mainMenuView_->CreateDefaultLayout();
    } else {
        // ValidateAuthoringReferences has already made sure that the view is set.
        mainMenuView_->Initialize(this);
    }
}

void ShopHud::InitializeParts() {
    HudParts& parts = *parts_;
    // Comes first: `initialized_` is already true, so a part that called IsShowing or RaiseLayer
    // any sooner would reach a null stack.
    layers_ = std::make_unique<LayerStack>(*this, parts);
    // The focus needs the popup's backdrop, so this has to follow BindLayout.
    parts.focus.emplace(*root_, parts.popup.Backdrop());
    parts.experience = Object().Get<ShopExperienceHud>();
    parts.feedback = Object().Find<ShopFeedbackOverlay>();
    parts.notices = Object().Get<ShopEventNotifications>();
    parts.tooltips = Object().Get<ShopTooltipPresenter>();
    parts.focusRing = Object().Find<FocusCue>();
    // Looked up for the gameplay screen only, so GlassLayout gives null on the title screen.
    if (parts.gameplay) parts.glassLayout = Object().Get<ShopVuruvovGlassLayout>();

    // The receipt comes ahead of the floor's controls, which give way in the very frame in which it appears.
    const std::initializer_list<ScreenPart*> refreshed{
        mainMenuView_.Get(),    parts.creator ? &*parts.creator : nullptr,   &parts.map,
        parts.experience.Get(), parts.gameplay ? &*parts.gameplay : nullptr, &parts.popup};
    // Null entries drop out here, which spares Refresh the test: the title screen has no gameplay
    // part, and the gameplay screen no creator.
    for (ScreenPart* part : refreshed) {
        if (part) parts.refreshed.push_back(part);
    }

    if (parts.experience) parts.experience->Initialize(App(), *this);
    if (parts.feedback) parts.feedback->Initialize(App(), *this);
    if (parts.gameplay) parts.gameplay->Initialize();
    parts.popup.Initialize();
    parts.map.Initialize();
    if (vuruvovBoutiqueShortcut) vuruvovBoutiqueShortcut->SetListener([this] { OpenVuruvovBoutique(); });
}

void ShopHud::StartEventNotices() {
    // Parts throws if the screen is not bound yet, while a bound screen without the notices
    // component does nothing.
    if (Parts().notices) Parts().notices->Initialize(App(), *this);
}

void ShopHud::PlaySplashOnce(std::function<void()> finished, bool skipForVerification) {
    // Kept so that IsSplashShowing, and through it AcceptsInput, can hold the focus back while the
    // splash shows.
    splash_ = Object().Find<HalvernSplashView>();
    if (splash_) splash_->PlayOnce(std::move(finished), skipForVerification);
}

bool ShopHud::IsSplashShowing() const {
    // False until PlaySplashOnce has looked the splash up.
    return splash_ && splash_->IsShowing();
}

void ShopHud::OnDestroy() {
    // Cleared first, so that calls arriving during the teardown find the screen unbound. The later
    // steps each test their pointer, since binding may have failed or never run.
    initialized_ = false;
    if (parts_ && parts_->feedback) parts_->feedback->Dispose();
    if (app_) app_->DetachView(this);
    if (mainMenuView_) mainMenuView_->DisposeView();
}

}  // namespace Quorvel::UI
