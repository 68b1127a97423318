#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiCanvas.h"
#include "Support/FakeHost.h"

namespace Quorvel::Testing {

/// An empty canvas on a screen of 1600 by 1000 pixels, at one pixel to the unit.
class ScreenFixture : public testing::Test {
protected:
    ScreenFixture() {
        screen.Add<UiCanvas>();
        screen.Add<UiRaycaster>();
    }

    /// An image whose bottom-left corner is at that point of its parent.
    static Image& AddBox(UiRect& parent, std::string name, const Rect& area) {
        UiRect& rect = UiRect::Create(parent, std::move(name));
        rect.SetGeometry({{0, 0}, {0, 0}, {0, 0}, area.Min(), area.Size()});
        return rect.Add<Image>();
    }

    /// The same with a button that adds its name to `clicks`.
    Button& AddButton(UiRect& parent, const std::string& name, const Rect& area) {
        Image& image = AddBox(parent, name, area);
        Button& button = image.Object().Add<Button>();
        button.SetTargetGraphic(&image);
        button.SetListener([this, name] { clicks.push_back(name); });
        return button;
    }

    FakeHost host;
    Engine engine{host.Get()};
    FocusSystem& focus = engine.CreateObject("input").Add<FocusSystem>();
    UiRect& screen = UiRect::CreateRoot(engine, "screen");
    std::vector<std::string> clicks;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    const Rect expected{float(x), float(y), float(width), float(height)};
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return std::max({std::abs(arg.x - expected.x), std::abs(arg.y - expected.y), std::abs(arg.width - expected.width),
                     std::abs(arg.height - expected.height)}) < 0.001f;
}

}  // namespace Quorvel::Testing
