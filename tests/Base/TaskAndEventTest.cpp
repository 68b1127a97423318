/*
 * Drives coroutines by hand through a TaskSource, with no threads, and checks how results, errors
 * and abandoned waits travel along a chain. The last test checks that an event keeps calling its
 * handlers when one of them misbehaves.
 */
#include <gtest/gtest.h>

#include "Base/Event.h"
#include "Base/ScopeExit.h"
#include "Base/Task.h"

namespace Quorvel {
namespace {

Task<int> Double(Task<int> input, bool* busy) {
    *busy = true;
    // This also runs when the waiting coroutine is destroyed, so busy shows whether its frame is
    // still alive.
    const ScopeExit done([busy] { *busy = false; });
    co_return 2 * co_await input;
}

Task<> Store(Task<int> input, int* result) {
    *result = co_await input;
}

TEST(Task, RunsAtOnceAndGoesOnWithoutItsHandle) {
    TaskSource<int> source;
    bool busy = false;
    int result = 0;
    // The returned task is dropped here, yet the chain must go on: 21 is doubled and stored as 42.
    Store(Double(source.GetTask(), &busy), &result);
    EXPECT_TRUE(busy);
    source.SetResult(21);
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(busy);
}

TEST(Task, KeepsTheExactTypeOfAnError) {
    TaskSource<int> source;
    bool busy = false;
    const auto task = Double(source.GetTask(), &busy);
    source.SetException(std::make_exception_ptr(IOException("Lost.")));
    EXPECT_THROW(task.Result(), IOException);
}

TEST(Task, ReleasesWaitersWhenTheSourceDies) {
    bool busy = false;
    int result = 0;
    {
        const TaskSource<int> source;
        Store(Double(source.GetTask(), &busy), &result);
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(result, 0);
}

TEST(Event, SurvivesHandlersThatThrowOrUnsubscribe) {
    Event<int> event;
    std::vector<std::string> heard;
    const auto log = ListenToLog([&](const LogEntry& entry) { heard.push_back(entry.message); });
    // Declared before the first handler, which captures it by reference and removes it in the
    // middle of Raise.
    Subscription second;
    const auto first = event.Subscribe([&](int) {
        second.Reset();
        throw IOException("first");
    });
    second = event.Subscribe([&](int) { heard.emplace_back("second"); });
    const auto third = event.Subscribe([&](int) { heard.emplace_back("third"); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
}  // namespace Quorvel
