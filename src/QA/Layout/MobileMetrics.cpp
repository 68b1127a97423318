/*
 * Feeds fixed numbers to the touch-target and popup-layout calculations and compares the results
 * with values worked out by hand. The touch cases start from a 480-DPI phone and then vary the
 * DPI, the platform and the canvas scale. The popup cases cover first the scale alone, then scale
 * and clamping together. The run object serves to report results, so the cases do not depend on
 * each other or on the current scene.
 */
#include "QA/Layout/MobileMetrics.h"

#include <fmt/core.h>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "Base/Math.h"
#include "QA/Driver/Queries.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Layout/ShopTouchTarget.h"

namespace Quorvel::QA {
namespace {

using UI::ShopPopupLayout;
using UI::ShopTouchTarget;

constexpr bool Mobile = true;
constexpr bool Desktop = false;
constexpr float ControlPixels = 60;
constexpr float FingertipPixels = 144;  // 48 units at density 3.

struct UnusableDpi {
    float value;
    std::string_view text;
};

// The text is kept beside the value so that messages say NaN and Infinity, where fmt would write
// nan and inf.
constexpr UnusableDpi UnusableDpis[] = {
    {0, "0"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {900, "900"},
};

/// The padding of a small square control on a screen 1,080 pixels high.
Insets Padding(bool mobile, float dpi, float canvasUnits = ControlPixels) {
    return ShopTouchTarget::CalculatePadding(mobile, {0, 0, ControlPixels, ControlPixels}, Vec2(canvasUnits), 44, 24,
                                             dpi, 1080);
}

bool IsSame(const Insets& a, const Insets& b) {
    const glm::vec4 apart(a.left - b.left, a.bottom - b.bottom, a.right - b.right, a.top - b.top);
    // The squared distance is compared, so the four sides together may differ by about 0.00001. A
    // NaN in either padding makes the comparison false.
    return glm::dot(apart, apart) < 1e-10f;
}

void CheckTouchAreas(RuntimeSmoke& run) {
    const Insets base = Padding(Mobile, 480);
    // Negative padding enlarges the area: 60 - left - right must be 144, so left and right add up
    // to -84.
    run.Require(Approximately(ControlPixels - base.left - base.right, FingertipPixels) &&
                    Approximately(ControlPixels - base.bottom - base.top, FingertipPixels),
                "A 480-DPI compact phone control expands to a 48-unit touch area without resizing its artwork.");
    for (const auto& [dpi, text] : UnusableDpis) {
        // The fallback has to reach the same density from the height of 1080 as the real 480 DPI
        // does, or the paddings would differ.
        run.Require(
            IsSame(Padding(Mobile, dpi), base),
            fmt::format("Missing or implausible phone DPI falls back to bounded short-edge density: {}.", text));
    }
    // The upper bound of 4 is tested by way of both the DPI and the screen height; with neither
    // available the density is 1.
    run.Require(ShopTouchTarget::ResolveDensity(Mobile, 640, 2160) == 4 &&
                    ShopTouchTarget::ResolveDensity(Mobile, 0, 10000) == 4 &&
                    ShopTouchTarget::ResolveDensity(Mobile, 0, 0) == 1,
                "Phone density extremes stay bounded instead of producing invisible or enormous targets.");
    run.Require(IsSame(Padding(Desktop, 480), {}), "Desktop controls retain their existing pixel-based input bounds.");
    const Insets scaled = Padding(Mobile, 480, ControlPixels / 2);
    // Padding is in canvas units, here worth two pixels: left and right must add up to -42 units,
    // which is 84 pixels, and 60 + 84 is 144.
    run.Require(Approximately(ControlPixels - 2 * (scaled.left + scaled.right), FingertipPixels),
                "Touch expansion converts phone pixels back into scaled canvas units.");
}

void CheckPopupScales(RuntimeSmoke& run) {
    for (const float height : {720.0f, 1080.0f, 2160.0f}) {
        const float scale = ShopPopupLayout::CalculateResponsiveScale({560, 820}, {1500, 940}, Mobile, height);
        // Height is the tighter fit: 940 / 820 is 1.1463, while 1500 / 560 is about 2.68. The
        // screen's pixel height must not alter the result.
        run.Require(Approximately(scale, 1.1463414f),
                    fmt::format("The tall station drawer uses the same available height on a {}-pixel phone instead of "
                                "shrinking on dense screens.",
                                height));
    }
    constexpr Rect Available{-690, -440, 1360, 850};
    constexpr float Tolerance = 0.01f;
    for (const Vec2 authored : {Vec2(640, 900), Vec2(560, 820), Vec2(760, 900), Vec2(760, 940)}) {
        const Vec2 size =
            authored * ShopPopupLayout::CalculateResponsiveScale(authored, Available.Size(), Mobile, 1080);
        // The requested centre is deliberately off to one side. A popup 850 high centred at y -300
        // would start at -725, well outside the range of -440 to 410, so clamping has to move it
        // to y -15.
        const Vec2 corner = ShopPopupLayout::ClampCenter({400, -300}, size, Available) - size / 2.0f;
        run.Require(size.x <= Available.width + Tolerance && size.y <= Available.height + Tolerance &&
                        LiesWithin({corner.x, corner.y, size.x, size.y}, Available, Tolerance),
                    fmt::format("Popup size ({}, {}) remains wholly within the available safe area after enlargement "
                                "and recentering.",
                                authored.x, authored.y));
    }
}

}  // namespace

void VerifyMobileLayoutMetrics(RuntimeSmoke& run) {
    CheckTouchAreas(run);
    CheckPopupScales(run);
}

}  // namespace Quorvel::QA
