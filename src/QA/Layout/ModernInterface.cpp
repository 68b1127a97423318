/*
 * Confirms that the dock's icons and the Settings drawer are drawn with the intended artwork, and
 * that looking at them changes nothing in the state. Each dock button is matched against the
 * sprite loaded from the assets. The drawer is then opened by a click, inspected, captured and
 * closed again, with a snapshot from before the first step compared at the end.
 */
#include "QA/Layout/ModernInterface.h"

#include <fmt/core.h>

#include <cmath>

#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "UI/Kit/ShopGlassSurface.h"

namespace Quorvel::QA {
namespace {

struct DockIcon {
    std::string_view button;
    std::string_view key;
};
constexpr DockIcon DockIcons[] = {{"BottomRoomsButton", "home"},
                                  {"BottomLocationsButton", "map"},
                                  {"BottomOptionsButton", "settings-cog"},
                                  {"BottomManagersButton", "users"}};

float V017SpriteCenterAlpha(const Sprite& sprite) {
    // A sprite may be just one region of a larger texture, so the centre is taken from the region:
    // one at (64, 0) measuring 32 by 32 is sampled at (80, 16).
    const RectInt& region = sprite.region;
    return Color::From(sprite.texture->Pixel(region.x + region.width / 2, region.y + region.height / 2)).a;
}

void CheckDockIcon(RuntimeSmoke& run, const DockIcon& icon) {
    const auto sprite = run.Scene().Assets().LoadSprite(fmt::format("UI/ModernIcons/{}", icon.key));
    run.Require(sprite && sprite->texture->Width() >= 64 && sprite->texture->Filter() == TextureFilter::Bilinear,
                fmt::format("The modern {} icon loads as a smooth, sufficiently detailed sprite.", icon.key));

    const Image* shown = nullptr;
    for (const Image* image : FindButton(run, icon.button).Object().FindAll<Image>(Search::ActiveOnly)) {
        // The match is on the loaded sprite, so another picture on the button does not count. If
        // none matches, shown stays null and the check below fails.
        if (image->GetSprite() == sprite) shown = image;
    }
    // The icon must not be a raycast target, so that it cannot take the pointer in place of the
    // button it decorates.
    run.Require(shown && shown->IsEnabled() && !shown->IsCulled() && !shown->IsRaycastTarget() &&
                    shown->Object().Size().x > 0 && shown->Object().Size().y > 0,
                fmt::format("{} visibly uses its modern icon without adding an input-blocking graphic.", icon.button));
}

void CheckGlassDrawer(RuntimeSmoke& run) {
    const UiRect* drawer = run.Hud().ActivePopup();
    const UI::ShopGlassSurface* glass = drawer ? drawer->Get<UI::ShopGlassSurface>() : nullptr;
    // The parts are checked together here because the lines below dereference the surface, its
    // sprite, the edge and the shadow.
    run.Require(glass && glass->surface && glass->surface->GetSprite() && glass->edge && glass->shadow,
                "The actual Settings drawer binds its glass surface, edge highlight and depth shadow.");
    const float alpha = V017SpriteCenterAlpha(*glass->surface->GetSprite());
    // Two limits apply to the sampled pixel: a fixed range, and closeness to the opacity the
    // component declares. With a declared 0.90, a sampled 0.88 passes, while 0.86 is in range but
    // too far off.
    run.Require(alpha >= 0.75f && alpha <= 0.97f && std::abs(alpha - glass->surfaceOpacity) < 0.03f,
                "The rendered drawer sprite retains deliberate transparency instead of an opaque flat background.");
    for (const Handle<Image>& layer : {glass->edge, glass->shadow}) {
        run.Require(layer->IsEnabled() && layer->Object().IsActiveInHierarchy() && layer->GetSprite() &&
                        !layer->IsRaycastTarget() && layer->GetColor().a > 0,
                    fmt::format("{} visibly adds depth while leaving pointer input to the existing controls.",
                                layer->Object().Name()));
    }
}

}  // namespace

Step V017VerifyModernInterface(RuntimeSmoke& run) {
    // The copy lives in the coroutine's frame, so it survives the waits and still holds the state
    // from before the first click.
    const Core::SaveState before = Snapshot(run.State());
    for (const DockIcon& icon : DockIcons) CheckDockIcon(run, icon);
    co_await Click(run, "BottomOptionsButton");
    CheckGlassDrawer(run);
    co_await CaptureAndWait(run, "v017-modern-glass-settings.png");
    // The drawer is closed before the comparison, so closing it is covered too.
    co_await Click(run, "CloseSettingsButton");
    RequireUnchanged(run, before,
                     "Inspecting the modern icons and glass drawer leaves every game and save field unchanged.");
}

}  // namespace Quorvel::QA
