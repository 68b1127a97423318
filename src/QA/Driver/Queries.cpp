/*
 * Looks up controls and answers questions about what is on screen, without changing anything.
 * Lookups by name through the scene serve for active controls, while those through the HUD's root
 * also reach authored buttons that are hidden, which the order checks need. The room helpers at
 * the end translate between view rooms, which include the shop, and the rooms that the game knows.
 */
#include "QA/Driver/Queries.h"

#include <fmt/core.h>

#include <algorithm>

#include "Base/Errors.h"
#include "Base/Utf8.h"
#include "Engine/Ui/Raycast.h"
#include "QA/Harness/ShopTables.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::QA {

Button& FindButton(const RuntimeSmoke& run, std::string_view name) {
    Button* button = run.Scene().Find<Button>(name);
    if (!button) throw InvalidOperationException(fmt::format("Active UI button missing: {}", name));
    return *button;
}

bool HasActiveButton(const RuntimeSmoke& run, std::string_view name) {
    return run.Scene().Find<Button>(name) != nullptr;
}

// Throws if the button is missing, so ask HasActiveButton first where it may be absent.
bool IsInteractable(const RuntimeSmoke& run, std::string_view name) {
    return FindButton(run, name).IsInteractable();
}

TextureImage& FindTextureImage(const RuntimeSmoke& run, std::string_view name) {
    TextureImage* image = run.Scene().Find<TextureImage>(name);
    if (!image) throw InvalidOperationException(fmt::format("Active image missing: {}", name));
    return *image;
}

Button& GlassAuthoredButton(const RuntimeSmoke& run, std::string_view name) {
    Button* button = run.Hud().Root()->Find<Button>(name);
    if (!button) throw InvalidOperationException(fmt::format("Authored UI button missing: {}", name));
    return *button;
}

Button& OrderClaimButton(const RuntimeSmoke& run, int slot) {
    return GlassAuthoredButton(run, fmt::format("OrderClaim{}Button", slot));
}

bool GlassClaimAvailable(const RuntimeSmoke& run, int slot) {
    const Button& claim = OrderClaimButton(run, slot);
    return claim.Object().IsActiveInHierarchy() && claim.IsInteractable();
}

bool IsWorldTapButton(const RuntimeSmoke& run, const Button& button) {
    for (int station = 0; station < StationCount; ++station) {
        // Compares addresses, so a button counts only if it sits on the very object that the HUD
        // uses as a tap target.
        if (run.Hud().GetTapTarget(station) == &button.Object()) return true;
    }
    return false;
}

bool Includes(const Text& text, std::string_view value) {
    return text.GetText().find(value) != std::string::npos;
}

bool GlassButtonTextIncludes(const RuntimeSmoke& run, std::string_view name, std::string_view value) {
    return std::ranges::any_of(FindButton(run, name).Object().FindAll<Text>(Search::ActiveOnly),
                               [&](const Text* text) { return text->IsEnabled() && Includes(*text, value); });
}

bool VisibleTextIncludes(const RuntimeSmoke& run, std::string_view value) {
    return std::ranges::any_of(run.Scene().FindAll<Text>(), [&](const Text* text) { return Includes(*text, value); });
}

bool DrawsEveryGlyph(const Text& text) {
    const auto inked = std::ranges::count_if(Utf8::Decode(text.GetText()), std::not_fn(Utf8::IsWhiteSpace));
    // Needs four vertices, one quad, for each character that is not white space: "ab c" has three
    // of them and so needs at least 12. An empty text passes unless it is culled.
    return !text.IsCulled() && text.Layout().VertexCount() >= 4 * inked;
}

bool IsFrontmostAt(const SceneObject& target, Vec2 screenPoint) {
    const UiRect* hit = FrontmostHit(target.Scene(), screenPoint);
    // A hit on an object inside the target counts, so a button's own label does not block it.
    return hit && hit->IsInside(target);
}

Rect GlassScreenRect(const UiRect& rect) {
    return rect.ScreenBounds();
}

bool LiesWithin(const Rect& inner, const Rect& outer, float tolerance) {
    // An edge may stick out by up to the tolerance: with 1, a left edge at -0.5 still lies within
    // an outer left edge at 0.
    return inner.x >= outer.x - tolerance && inner.XMax() <= outer.XMax() + tolerance &&
           inner.y >= outer.y - tolerance && inner.YMax() <= outer.YMax() + tolerance;
}

bool IsFloorClear(const RuntimeSmoke& run) {
    return !run.Hud().IsPopupOpen() && !run.Hud().IsStationSelectionOpen();
}

bool UsesVuruvovGlassLayout(const RuntimeSmoke& run) {
    const auto* layout = run.Hud().Object().Get<UI::ShopVuruvovGlassLayout>();
    return layout && layout->configured;
}

bool V017ExpectedRoomAvailable(const RuntimeSmoke& run, int viewRoom) {
    // The shop is a view room of its own that is always available, so the view rooms after it sit
    // one higher than the game's: view room ShopRoom + 1 asks about game room ShopRoom.
    return viewRoom == ShopRoom || run.Game().IsRoomAvailable(viewRoom < ShopRoom ? viewRoom : viewRoom - 1);
}

std::vector<int> V017AvailableRoomOrder(const RuntimeSmoke& run) {
    std::vector<int> order(V016RoomOrder.begin(), V016RoomOrder.end());
    // Removing rooms keeps the rest in order, so neighbours in the result are one arrow press
    // apart.
    std::erase_if(order, [&](int room) { return !V017ExpectedRoomAvailable(run, room); });
    return order;
}

int PlaceInRoomOrder(const RuntimeSmoke& run, int viewRoom) {
    const std::vector<int> order = V017AvailableRoomOrder(run);
    const auto found = std::ranges::find(order, viewRoom);
    // A result of -1 means that the room is not available, so test for it before using the place
    // as an index.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace Quorvel::QA
