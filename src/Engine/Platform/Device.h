#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "Engine/Platform/AssetFolder.h"
#include "Engine/Platform/CommandLine.h"
#include "Engine/Platform/OffscreenDisplay.h"

namespace Quorvel::Platform {

class WindowDisplay;

enum class Pace {
    RealTime,  ///< Sixty frames a second, asleep in between.
    Patient,   ///< The same, but a slow frame counts as a tenth of a second at most, so no animation is skipped.
    Stepped,   ///< As fast as they run, each counting as a sixtieth of a second.
};

/// The machine the game runs on: its clock, assets, screen and sound, and the loop that drives an engine on them.
/// From its construction on, SIGINT, SIGTERM and SIGHUP end that loop instead of the process.
class Device {
public:
    /// Throws a sentence for the player when the assets or the display are missing. Missing sound is only a warning.
    Device(const ProgramInfo& program, const Options& options, Pace pace = Pace::RealTime);
    ~Device();

    Host MakeHost();

    /// Runs frames until the game quits, and gives its exit code; gives none when a signal or the window's close
    /// button ended the run. No frame runs while the window is minimised.
    std::optional<int> Run(Engine& engine);

private:
    LaunchInfo launch_;
    Pace pace_;
    std::unique_ptr<Clock> clock_;
    AssetFolder assets_;
    std::unique_ptr<OffscreenDisplay> display_;
    WindowDisplay* window_ = nullptr;  // The display, when it is one.
    std::unique_ptr<SoundOutput> sound_;
    std::jthread soundClosing_;  // Lets go of a sound device that failed to open; done before the window closes.
};

}  // namespace Quorvel::Platform
