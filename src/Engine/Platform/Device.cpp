/*
 * Drives an engine on a window or an offscreen display, at the pace asked for. The constructor
 * picks the clock and display, MakeHost lends them out, and Run polls input, runs a frame and
 * sleeps until the next is due. In a batch run window_ and sound_ stay null, and sound_ is also
 * null when no sound device opens; Run checks for both. The signal handler only sets
 * quitSignalled, which Run reads once a round.
 */
#include "Engine/Platform/Device.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Platform/MixerOutput.h"
#include "Engine/Platform/UserEnvironment.h"
#include "Engine/Platform/WindowDisplay.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Scene/SteppedClock.h"

namespace Quorvel::Platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

// In whole nanoseconds this is 16,666,666, with the fraction dropped.
constexpr std::chrono::nanoseconds FramePeriod{1'000'000'000 / 60};
constexpr std::chrono::milliseconds MinimisedPeriod{100};

class SystemClock final : public Clock {
public:
    double Seconds() const override { return std::chrono::duration<double>(Stopwatch::now() - start_).count(); }
    UtcTicks UtcNow() const override { return SystemUtcNow(); }

private:
    Stopwatch::time_point start_ = Stopwatch::now();
};

// Time moves only in BeginFrame and stands still until the next call. A gap of 0.35 s adds 0.1 s,
// one of 0.016 s adds all of it.
class PatientClock final : public Clock {
public:
    void BeginFrame() override {
        constexpr double LongestFrame = 0.1;
        const double previous = std::exchange(lastReading_, real_.Seconds());
        seconds_ += std::min(lastReading_ - previous, LongestFrame);
    }
    double Seconds() const override { return seconds_; }
    UtcTicks UtcNow() const override { return real_.UtcNow(); }

private:
    SystemClock real_;
    double lastReading_ = 0;
    double seconds_ = 0;
};

std::unique_ptr<Clock> MakeClock(Pace pace) {
    if (pace == Pace::Patient) return std::make_unique<PatientClock>();
    if (pace == Pace::Stepped) return std::make_unique<SteppedClock>(SystemUtcNow());
    return std::make_unique<SystemClock>();
}

std::unique_ptr<SoundOutput> OpenSound(std::jthread& closing) {
    try {
        return std::make_unique<MixerOutput>(closing);
    } catch (const IOException& error) {
        LogWarning(error.what());
        return nullptr;
    }
}

// The handler runs on whichever of the process's threads the signal lands on, the read-ahead ones and those of the
// libraries included, while the main thread reads the flag: only a lock-free atomic is safe in both places.
std::atomic<bool> quitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void CatchQuitSignals() {
    // Clears what an earlier Device left. A signal that comes after this but before Run ends that
    // run ahead of its first frame.
    quitSignalled = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = true; });
}

}  // namespace

Device::Device(const ProgramInfo& program, const Options& options, Pace pace)
    : launch_(options.launch), pace_(pace), clock_(MakeClock(pace)), assets_(launch_.assetsFolder) {
    CatchQuitSignals();
    NumberCulture::SetDevice(UserNumberCulture());
    if (launch_.batch) {
        display_ = std::make_unique<OffscreenDisplay>(options.screen);
        return;
    }
    auto window = std::make_unique<WindowDisplay>(program.title, options.screen);
    // Taken before the move below, which leaves window null.
    window_ = window.get();
    display_ = std::move(window);
    sound_ = OpenSound(soundClosing_);
}

// Members go in reverse order of declaration: soundClosing_ first, whose destructor waits for its
// thread, then the sound, then the display.
Device::~Device() = default;

Host Device::MakeHost() {
    return {*clock_, assets_, *display_, sound_.get(), launch_};
}

std::optional<int> Device::Run(Engine& engine) {
    Stopwatch::time_point nextFrame = Stopwatch::now();
    while (!engine.ExitCode() && !quitSignalled) {
        if (sound_) sound_->Settle();
        const std::vector<InputEvent> input = window_ ? window_->PollInput(engine) : std::vector<InputEvent>();
        if (window_ && window_->WasClosed()) break;
        if (window_ && window_->IsMinimised()) {
            // Input is still polled about ten times a second, so the window's return is noticed.
            std::this_thread::sleep_for(MinimisedPeriod);
            continue;
        }
        engine.RunFrame(input);
        if (pace_ == Pace::Stepped) continue;
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + FramePeriod, Stopwatch::now());
        // If the first frame starts at 0 and ends at 40 ms, nextFrame becomes 40, not 16.7: this
        // returns at once, and the frame after the second is due at 56.7 ms.
        std::this_thread::sleep_until(nextFrame);
    }
    return engine.ExitCode();
}

}  // namespace Quorvel::Platform
