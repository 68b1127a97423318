#pragma once

#include "Engine/Scene/Host.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {

/// An assets folder with a scene that shows a little of everything the engine can draw, and takes every kind of input.
/// It has the buttons "LeftButton" and "RightButton", and the text input "Name".
class TrialScene {
public:
    static constexpr std::string_view ScenePath = "Scenes/Trial";
    static constexpr ScreenMetrics Screen{.width = 1000, .height = 620};
    static constexpr std::string_view Symbols = "· × – — → ◆ ✦";

    TrialScene();

    const Path& AssetsFolder() const { return folder_.Get(); }

private:
    TempFolder folder_;
};

}  // namespace Quorvel::Testing
