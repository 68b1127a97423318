/*
 * Paints the active room into a texture at a limited rate and fades the previous picture out above
 * it. `Bind`, `BindTransition` and `Initialize` must run in that order before any drawing.
 * `nextDraw_` and `transitionUntil_` are points on the scene's clock, and zero means "due now" and
 * "no fade".
 */
#include "UI/Gameplay/ShopFloor.h"

#include "Engine/Scene/SceneOwner.h"
#include "UI/Gameplay/FloorPicture.h"

namespace Quorvel::UI {
namespace {

using Presentation::PixelWorkshop;

constexpr double RedrawSeconds = 0.05;
constexpr double CrossFadeSeconds = 0.24;

}  // namespace

void ShopFloor::Bind(ScreenBinder& ui, UiRect& root) {
    ui.Frame(root, "Shop floor frame");
    picture_ = &ui.Picture(root, "Shop floor");
}

void ShopFloor::BindTransition(ScreenBinder& ui, UiRect& root) {
    roomTransition_ = &ui.Picture(root, "Room transition");
    roomTransition_->SetRaycastTarget(true);
    EndTransition();
}

void ShopFloor::Initialize() {
    workshop_.emplace(hud_.Scene().Assets().LoadTexture(PixelWorkshop::AtlasResource));
    picture_->SetTexture(workshop_->Texture());
    // Same size as the workshop's picture, whose pixels `BeginTransition` copies into it.
    roomTransition_->SetTexture(std::make_shared<Texture>(PixelWorkshop::Width, PixelWorkshop::Height));
    DrawFloor();
}

UiRect* ShopFloor::Picture() const {
    return &picture_->Object();
}

void ShopFloor::DrawFloor() {
    nextDraw_ = Now() + RedrawSeconds;
    const Core::Economy& game = hud_.Game();
    const FloorPicture shop(game);
    Presentation::RenderInputs inputs = shop.Inputs(hud_.ActiveRoom());
    inputs.selected = hud_.SelectedStation();
    // A closed shop stands still.
    inputs.time = game.IsShopOpen() ? static_cast<float>(Now()) : 0;
    DressWorkshop(*workshop_, game.State(), game.State().roomThemes, game.State().roomDecor);
    workshop_->Render(inputs);
}

void ShopFloor::DrawIfDue() {
    if (Now() >= nextDraw_) DrawFloor();
}

void ShopFloor::RequestRedraw() {
    // Paints nothing itself: the next `DrawIfDue` does, so several requests before it cost one
    // drawing.
    nextDraw_ = 0;
}

void ShopFloor::BeginTransition() {
    // The copy must be taken before the new room is drawn, or the picture would fade into itself.
    roomTransition_->GetTexture()->SetPixels(workshop_->Texture()->Pixels());
    // Undoes the low alpha that the last fade left behind.
    roomTransition_->SetColor(Color::White());
    roomTransition_->SetEnabled(true);
    transitionUntil_ = Now() + CrossFadeSeconds;
}

void ShopFloor::AdvanceTransition() {
    if (!IsTransitioning()) return EndTransition();
    // The share of time left runs from 1 to 0; with 0.06 s to go it is 0.25 before smoothing.
    roomTransition_->SetAlpha(SmoothStep(static_cast<float>((transitionUntil_ - Now()) / CrossFadeSeconds)));
}

void ShopFloor::EndTransition() {
    transitionUntil_ = 0;
    roomTransition_->SetEnabled(false);
}

bool ShopFloor::IsTransitioning() const {
    return transitionUntil_ > Now();
}

double ShopFloor::Now() const {
    return hud_.Scene().Time();
}

}  // namespace Quorvel::UI
