// The verification run can fail, and says why. CTest runs the passing ones directly.

#include <gmock/gmock.h>

#include "Base/Json.h"
#include "Engine/Platform/AssetFolder.h"
#include "QA/Harness/SmokeReport.h"
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Runs the built game in a child process on a private copy of the assets, so a test can damage a
// scene without touching the real ones.
class FailingRun : public testing::Test {
protected:
    FailingRun() {
        std::filesystem::copy(Platform::DefaultAssetsFolder(), assets, std::filesystem::copy_options::recursive);
    }

    // Start hands home to the game as XDG_DATA_HOME, so a folder named quorvel here would mean
    // that a verification run had written player data.
    void TearDown() override { EXPECT_EQ(disk.Kind(home / "quorvel"), PathKind::Missing); }

    GameProcess Start(const char* outputArgument) const {
        return {home.Get(),
                home / "log.txt",
                {"--batch", "--assets", assets.c_str(), "--shop-smoke", "--shop-smoke-headless", "--smoke-output",
                 outputArgument}};
    }

    // Uses EXPECT because ASSERT needs a function that returns void, so the caller still gets the
    // report after a mismatch.
    QA::SmokeReport FailedReport(const Path& folder) const {
        auto report = FromJson<QA::SmokeReport>(disk.Read(folder / "runtime-smoke.json"));
        EXPECT_FALSE(report.Passed);
        return report;
    }

    FileSystem& disk = FileSystem::Disk();
    // Declared before assets and output, whose initializers build on it.
    TempFolder home;
    Path assets = home / "assets";
    Path output = home / "output";
};

TEST_F(FailingRun, ABadOutputFolderFailsTheFirstCheckAndReportsBesideTheAssets) {
    // A plain file cannot have children, so creating a folder beneath it has to fail.
    disk.Write(home / "file", "");
    const Path underAFile = home / "file/output";
    const std::pair<const char*, const char*> cases[] = {{"relative", "--smoke-output requires an absolute folder."},
                                                         {underAFile.c_str(), "Could not create"}};
    for (const auto& [argument, complaint] : cases) {
        EXPECT_EQ(Start(argument).Wait(), 1);
        const QA::SmokeReport report = FailedReport(home / "Artifacts/RuntimeV013");
        EXPECT_THAT(report.Errors, Contains(HasSubstr(complaint)));
        EXPECT_THAT(report.Errors, Contains(HasSubstr("Verification output initialized.")));
    }
}

TEST_F(FailingRun, ABrokenSceneIsNamed) {
    disk.Write(assets / "Scenes/MainMenu.json", "{\"objects\": [");
    EXPECT_EQ(Start(output.c_str()).Wait(), 1);
    EXPECT_THAT(FailedReport(output).Errors, Contains(HasSubstr("Scenes/MainMenu is damaged")));
}

TEST_F(FailingRun, ACheckThatFailsOnALiveScreenLeavesAPicture) {
    const Path scene = assets / "Scenes/MainMenu.json";
    std::string text = disk.Read(scene);
    const std::string name = "\"Menu wordmark\"";
    // If the scene lacks the name, find gives npos and replace throws, so the test cannot go on
    // with an unchanged scene.
    text.replace(text.find(name), name.size(), "\"Renamed\"");
    disk.Write(scene, text);

    EXPECT_EQ(Start(output.c_str()).Wait(), 1);
    const QA::SmokeReport report = FailedReport(output);
    // ElementsAre with one matcher demands exactly one error: the renamed label may not upset
    // other checks.
    EXPECT_THAT(report.Errors,
                testing::ElementsAre(HasSubstr("The authored Menu wordmark label is independently addressable.")));
    EXPECT_THAT(report.Checks, Contains("A fresh game starts at the main shop counter."));
    EXPECT_EQ(disk.Kind(output / "failure.png"), PathKind::File);
}

TEST_F(FailingRun, AnEarlyQuitReplacesAnEarlierPass) {
    disk.CreateFolder(output);
    disk.Write(output / "runtime-smoke.json", QA::SmokeReport{.Passed = true}.Text());
    // The folder must exist before it can be watched, and the watch must precede the start, or a
    // quick deletion would be missed.
    const FolderWatch watch(output, IN_DELETE);
    GameProcess game = Start(output.c_str());
    // The deletion of the old report shows that the run has begun. Only then is SIGTERM sent, and
    // the exit code 1 means that the game ended itself rather than dying of the signal.
    ASSERT_TRUE(watch.WaitFor("runtime-smoke.json"));
    EXPECT_EQ(game.End(SIGTERM), 1);
    EXPECT_THAT(FailedReport(output).Errors, Contains(HasSubstr("quit before")));
}

}  // namespace
}  // namespace Quorvel::Testing
