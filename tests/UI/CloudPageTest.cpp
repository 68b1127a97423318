/*
 * Plays the cloud page by its buttons against an account held in memory, then checks the functions
 * that word labels, summaries and dates. Uploads and restores take two clicks, one to ask and one
 * to confirm. Several tests hold back a read, or change the account or the shop between asking and
 * finishing, to see that a transfer is dropped once what the player reviewed no longer holds.
 * Results are read from the status line, the gem count and the transport's write count.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Cloud/CloudEnvelope.h"
#include "Core/SaveJson.h"
#include "QA/Cloud/MemoryTransport.h"
#include "Support/TestGame.h"
#include "UI/Pages/CloudText.h"

namespace Quorvel::Testing {
namespace {

/// The cloud page of a player who has just signed in to an empty account.
class CloudPageTest : public testing::Test {
protected:
    // The raw pointer is taken before the transport is moved into the app, and stays valid only
    // while the app keeps it. The account starts signed out so that the click on the sign-in
    // button does the signing in.
    CloudPageTest() {
        auto transport = std::make_unique<QA::MemoryTransport>(std::make_shared<QA::MemoryStore>());
        cloud = transport.get();
        cloud->SignedIn = false;
        game.App().ConnectCloud(std::move(transport));
        game.Hud().OpenPage(UI::Page::Cloud);
        game.Settle();
        game.Click("CloudSignInButton");
    }

    void Confirm(std::string_view button) {
        game.Click(button);
        game.Click("ConfirmActionButton");
    }

    /// Uploads a shop with 500 gems, spends them, and asks for the copy back, which is slow to come.
    void BeginRestore() {
        Gems() = 500;
        Confirm("CloudUploadButton");
        // With no gems left, a count of 500 later can come only from the restored copy.
        Gems() = 0;
        // Set after the upload, so that it is the restore's read that waits until ReleaseRead.
        cloud->HoldRead = true;
        Confirm("CloudRestoreButton");
    }

    /// Puts a copy of this shop, with that many gems, in the account, as another device would have saved it.
    void StoreCopy(int gems, std::string_view label, UtcTicks saved) {
        // A copy by value, so changing its gems leaves the running shop alone.
        Core::SaveState shop = game.Game().State();
        shop.gems = gems;
        Cloud::CloudEnvelope copy = Cloud::CloudEnvelope::Seal("test-player", label, Core::ToCompactJson(shop));
        // Set after sealing, so the test decides how old the copy looks. The new GUID in each key
        // keeps copies from replacing one another.
        copy.savedUtcTicks = saved;
        (*cloud->Store)[std::string(Cloud::CloudSaveClient::KeyPrefix) + NewGuid()] = {copy.Text(), NewGuid()};
    }

    // Looks the state up afresh on each call, so it still finds the right one after a shop is
    // replaced.
    int& Gems() { return game.Game().State().gems; }
    std::string Status() { return game.TextOf("Cloud status"); }

    TestGame game;
    QA::MemoryTransport* cloud;
};

TEST_F(CloudPageTest, UploadsOnlyOnConfirmationAndThenReplacesThatCopy) {
    EXPECT_EQ(game.TextOf("Cloud account note"), "Player ID: test-player");
    EXPECT_EQ(game.TextOf("Cloud snapshot title"), "NO CLOUD SAVE YET");
    EXPECT_FALSE(game.IsUsable("CloudRestoreButton"));
    game.Click("CloudUploadButton");
    game.Click("CancelActionButton");
    // Cancelling the dialog must write nothing.
    EXPECT_EQ(cloud->Writes, 0);

    Confirm("CloudUploadButton");
    // The second upload replaces the first copy: two writes, yet the pager counts one save.
    Confirm("CloudUploadButton");
    EXPECT_EQ(cloud->Writes, 2);
    EXPECT_EQ(game.TextOf("Cloud snapshot pager"), "SAVE 1 / 1");
    EXPECT_EQ(Status(), "Uploaded to your account. Your local shop is unchanged.");

    game.Click("CloudSignOutButton");
    EXPECT_EQ(Status(), "Signed out. Your local shop is unchanged.");
    EXPECT_FALSE(game.IsUsable("CloudUploadButton"));
}

TEST_F(CloudPageTest, StepsThroughTheCopiesNewestFirstAndRestoresTheOneShown) {
    const UtcTicks now = game.Scene().UtcNow();
    // The days are one tick apart and stored oldest first, so the page has to sort them. They hold
    // 100, 200 and 300 gems, which tells at the end that Day 2 was restored.
    for (int day = 0; day < 3; ++day) StoreCopy(100 * (day + 1), fmt::format("Day {}", day + 1), now + day);
    game.Click("CloudRefreshButton");
    const auto shown = [&] { return game.TextOf("Cloud snapshot pager") + " " + game.TextOf("Cloud snapshot title"); };
    EXPECT_EQ(shown(), "SAVE 1 / 3 Day 3");
    EXPECT_FALSE(game.IsUsable("CloudPreviousButton"));

    game.Click("CloudNextButton");
    game.Click("CloudNextButton");
    EXPECT_EQ(shown(), "SAVE 3 / 3 Day 1");
    EXPECT_FALSE(game.IsUsable("CloudNextButton"));
    game.Click("CloudPreviousButton");
    EXPECT_EQ(shown(), "SAVE 2 / 3 Day 2");

    Confirm("CloudRestoreButton");
    EXPECT_EQ(Gems(), 200);
}

TEST_F(CloudPageTest, RestoresTheReviewedCopyAndOffersNothingElseMeanwhile) {
    BeginRestore();
    EXPECT_EQ(Status(), "Working with your cloud account...");
    for (const char* button : {"CloudUploadButton", "CloudRestoreButton", "CloudRefreshButton", "CloudSignOutButton"}) {
        EXPECT_FALSE(game.IsUsable(button)) << button;
    }
    cloud->ReleaseRead();
    EXPECT_EQ(Gems(), 500);
    // The page is opened anew, so the message must have outlasted the restore.
    game.Hud().OpenPage(UI::Page::Cloud);
    EXPECT_EQ(Status(), "Cloud shop restored. The previous local shop was backed up.");
}

TEST_F(CloudPageTest, ARestoreSparesAShopStartedWhileItWaited) {
    BeginRestore();
    // The shop is replaced while the read is still held, so the copy that then arrives was
    // reviewed against a shop that is gone.
    game.App().ResetShop();
    cloud->ReleaseRead();
    // A new shop may start with gems of its own, so the test rules out just the count of the copy.
    EXPECT_NE(Gems(), 500);
    game.Hud().OpenPage(UI::Page::Cloud);
    EXPECT_EQ(Status(), "Your local shop changed. Review the cloud save again.");
    EXPECT_FALSE(game.IsUsable("CloudRestoreButton"));
}

TEST_F(CloudPageTest, ARestoreThatOutlivesItsScreenDoesNotHappen) {
    BeginRestore();
    game.App().ShowMainMenu();
    game.Settle();
    // The read completes with the shop's screen already left, and must change nothing.
    cloud->ReleaseRead();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(CloudPageTest, AConflictOrAnotherAccountNeedsANewReview) {
    Confirm("CloudUploadButton");
    // The stored copy changes just before the next write, so that upload meets a version the
    // player has not seen.
    cloud->ChangeBeforeWrite = true;
    Confirm("CloudUploadButton");
    EXPECT_EQ(Status(), Cloud::CloudConflictException().what());
    EXPECT_FALSE(game.IsUsable("CloudUploadButton"));

    game.Click("CloudRefreshButton");
    game.Click("CloudUploadButton");
    // The account changes while the dialog is open, between the question and the answer.
    cloud->Player = "someone-else";
    game.Click("ConfirmActionButton");
    EXPECT_EQ(Status(), "Your account changed. Review its saves again before transferring.");
    EXPECT_EQ(game.TextOf("Cloud snapshot title"), "REVIEW YOUR CLOUD SAVES");
    // The first upload is the one write; the conflict and the change of account added none.
    EXPECT_EQ(cloud->Writes, 1);
}

TEST(CloudTextTest, DescribesWhateverAnAccountHolds) {
    const auto accents = [](int count) {
        std::string text;
        while (count-- > 0) text += "é";
        return text;
    };
    EXPECT_EQ(UI::ShortCloudLabel(" \n"), "SAVED QUORVEL");
    EXPECT_EQ(UI::ShortCloudLabel(" My\nshop\r"), "My shop");
    // Each é takes two bytes, so this shows that the limit counts characters: 38 fit, while 39 are
    // cut to 35 and three dots, again 38.
    EXPECT_EQ(UI::ShortCloudLabel(accents(38)), accents(38));
    EXPECT_EQ(UI::ShortCloudLabel(accents(39)), accents(35) + "...");

    // The payload lists two recipes with one unlocked, so the total of 20 does not come from the
    // payload.
    EXPECT_EQ(UI::SummarizeCloudPayload(R"({"gold":12345,"recipes":[{"unlocked":true},{"unlocked":false}]})"),
              "12.3K gold  ·  1 / 20 products");
    // The last of these is valid JSON but lacks its recipes, and gets the same fallback as broken
    // text.
    for (const char* json : {"", "{", "null", R"({"gold":5})"}) {
        EXPECT_EQ(UI::SummarizeCloudPayload(json), "Saved shop (preview unavailable)") << json;
    }
    // Zero, a negative value and the first value past the maximum.
    for (const UtcTicks ticks : {UtcTicks{0}, UtcTicks{-1}, MaxUtcTicks + 1}) {
        EXPECT_EQ(UI::CloudDate(ticks), "date unavailable") << ticks;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
