#pragma once

#include <string>
#include <vector>

#include "Engine/Platform/AssetFolder.h"
#include "Engine/Platform/OffscreenDisplay.h"
#include "Support/FakeHost.h"

namespace Quorvel::Testing {

struct HeadlessSetup {
    ScreenMetrics screen;
    std::vector<std::string> arguments;
    Path dataFolder;  ///< A new temporary one when empty.
    Path assetsFolder = Platform::DefaultAssetsFolder();
};

/// An engine on the real assets, fonts and software renderer, with a stepped clock and no window. It starts empty:
/// register the types, then `engine.OpenScene(...)`. `RunFrames`, `PressKey` and `ClickAt` drive it.
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessSetup& setup = {});

    void RunSeconds(double seconds);
    /// Taps the centre of the first active rectangle of that name, whatever lies in front. Throws when there is none.
    void Tap(std::string_view name);

    Texture Capture() { return display.Capture(engine); }
    void SaveCapture(const Path& file) { display.SavePng(Capture(), file); }

    TempFolder scratch;
    SteppedClock clock;
    Platform::AssetFolder assets;
    Platform::OffscreenDisplay display;
    Engine engine;
};

}  // namespace Quorvel::Testing
