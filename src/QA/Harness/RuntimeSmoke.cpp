/*
 * Drives a verification run from launch to exit code. OnCreate starts listening to the log and
 * prepares the output folder, OnStart plays the tour as a routine, and the end of that routine,
 * good or bad, leads to Finish, which writes the report and quits. Checks, pictures and logged
 * errors gather in report_ on the way, and a single entry in Errors is enough to fail the run. A
 * failed check leaves the tour as an exception and reaches RecordFailure; an early quit comes in
 * through OnQuit instead.
 */
#include "QA/Harness/RuntimeSmoke.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/core/demangle.hpp>

#include "Base/Errors.h"
#include "Engine/Scene/Camera.h"
#include "QA/Harness/FrameSurvey.h"

namespace Quorvel::QA {
namespace {

constexpr std::string_view ReportName = "runtime-smoke.json";

std::string FullText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", boost::core::demangle(typeid(error).name()), error.what());
    } catch (...) {
        return "An exception of an unknown type.";
    }
}

}  // namespace

UI::ShopHud& RuntimeSmoke::Hud() const {
    auto* hud = dynamic_cast<UI::ShopHud*>(App().Hud());
    if (!hud) throw InvalidOperationException("The session has no HUD.");
    return *hud;
}

void RuntimeSmoke::Require(bool condition, std::string sentence) {
    // The sentence counts as passed only beyond this throw. In the tour, a failed one travels as
    // the exception's message and ends up in Errors.
    if (!condition) throw InvalidOperationException(sentence);
    report_.Checks.push_back(std::move(sentence));
}

void RuntimeSmoke::SavePicture(const Texture& picture, const std::string& fileName) {
    const Path file = outputDirectory_ / fileName;
    Scene().GetDisplay().SavePng(picture, file);
    report_.Screenshots.push_back(file.string());
}

void RuntimeSmoke::Capture(const std::string& fileName) {
    Hud().Refresh();
    const Texture frame = Handle<Camera>(App().WorldCamera())->Capture();
    // Saved and listed before it is judged, so a black frame that fails the check below can still
    // be looked at.
    SavePicture(frame, fileName);
    report_.FrameWidth = frame.Width();
    report_.FrameHeight = frame.Height();
    AssertVisibleFrame(frame, fileName);
}

void RuntimeSmoke::AssertVisibleFrame(const Texture& frame, const std::string& fileName) {
    const FrameSurvey survey(frame);
    report_.ScreenshotDiagnostics.push_back(fileName + ": " + survey.Describe());
    Require(survey.IsVariedAndVisible(), fileName + " contains a varied visible game frame.");
}

Path RuntimeSmoke::WriteOutput(const Path& fileName, std::string_view bytes) const {
    Path file = outputDirectory_ / fileName;
    FileSystem::Disk().Write(file, bytes);
    return file;
}

void RuntimeSmoke::OnCreate() {
    Object().KeepAcrossScenes();
    log_ = ListenToLog([this](const LogEntry& entry) { OnLog(entry); });
    startedAt_ = std::chrono::steady_clock::now();
    try {
        PrepareOutputDirectory();
    } catch (const std::exception&) {
        // The tour still plays after this, but the entry makes Finish report a failure.
        report_.Errors.push_back(FullText(std::current_exception()));
    }
}

void RuntimeSmoke::PrepareOutputDirectory() {
    const LaunchInfo& launch = Scene().Launch();
    // The default is in place before the flag is read, so a refused folder, or one that cannot be
    // created, still leaves Finish somewhere to write.
    outputDirectory_ = std::filesystem::absolute(launch.assetsFolder / "../Artifacts/RuntimeV013").lexically_normal();
    Path wanted = outputDirectory_;
    if (auto flag = std::ranges::find(launch.arguments, OutputFlag); flag != launch.arguments.end()) {
        // The increment comes first: a flag that is the last argument is refused before its
        // missing value is read.
        if (++flag == launch.arguments.end() || !Path(*flag).is_absolute()) {
            throw ArgumentException("--smoke-output requires an absolute folder.");
        }
        wanted = Path(*flag).lexically_normal();
    }
    FileSystem::Disk().CreateFolder(wanted);
    // A run that is killed must not leave an earlier run's PASSED to speak for it.
    FileSystem::Disk().Remove(wanted / ReportName);
    outputDirectory_ = wanted;
}

void RuntimeSmoke::OnLog(const LogEntry& entry) {
    if (!entry.IsError()) return;
    const std::string_view kind = entry.kind == LogKind::Error ? "Error" : "Exception";
    report_.Errors.push_back(fmt::format("{}: {}\n{}", kind, entry.message, entry.stack));
}

void RuntimeSmoke::OnStart() {
    StartRoutine(tour_(*this), [this](const std::exception_ptr& failure) {
        if (failure) RecordFailure(failure);
        Finish();
    });
}

void RuntimeSmoke::OnQuit() {
    if (finished_) return;
    StopRoutines();
    report_.Errors.emplace_back("The game quit before the verification run had finished.");
    Finish();
}

void RuntimeSmoke::RecordFailure(const std::exception_ptr& failure) {
    report_.Errors.push_back(FullText(failure));
    // A warning, because an entry that counts as an error would come back through OnLog and be
    // listed twice.
    LogWarning(report_.Errors.back());
    if (!HasScreen()) return;
    try {
        // Capture makes a check of its own and can throw too; that adds a second entry behind the
        // original failure.
        Capture("failure.png");
    } catch (const std::exception&) {
        report_.Errors.push_back("Failure capture: " + FullText(std::current_exception()));
    }
}

void RuntimeSmoke::Finish() {
    // Set before Quit below, since OnQuit would otherwise add an error and finish the run again.
    finished_ = true;
    const LaunchInfo& launch = Scene().Launch();
    report_.Passed = report_.Errors.empty();
    report_.EngineVersion = launch.version;
    report_.Platform = launch.platform;
    report_.WallSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - startedAt_).count();
    try {
        // Repeated here because the preparation may have thrown before it made a folder.
        FileSystem::Disk().CreateFolder(outputDirectory_);
        WriteOutput(ReportName, report_.Text());
        LogInfo(fmt::format("Quorvel {} verification {}. {}", launch.version, report_.Passed ? "PASSED" : "FAILED",
                            outputDirectory_.string()));
    } catch (const std::exception&) {
        // Without a stored report the exit code must be 1, even if no check failed.
        report_.Passed = false;
        LogError("Could not write verification report: " + FullText(std::current_exception()));
    }
    Scene().Quit(report_.Passed ? 0 : 1);
}

}  // namespace Quorvel::QA
