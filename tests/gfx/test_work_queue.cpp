// The queue of slow jobs never holds up its owner: a job still running when
// the queue goes is told to stop and left to end on its own, so that the end
// of the game never waits for a decoding; a cleared queue stops its running
// job and keeps none of its results.
#include "gfx/work_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A limit only a hang reaches.
constexpr auto kHang = 60s;

// What a job and its test share: it outlives both.
struct Shared {
    std::atomic<bool> started{false}, released{false}, sawRelease{false}, sawCancel{false}, ended{false};
};

template <typename Predicate>
bool WaitFor(Predicate done)
{
    const auto until = std::chrono::steady_clock::now() + kHang;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(WorkQueue, GoingAwayNeverWaitsForTheJobRunning)
{
    // The job ignores the request to stop and ends only when the test lets
    // it, after the queue is gone: a queue that waited for it would wait
    // until the hang limit.
    auto shared = std::make_shared<Shared>();
    {
        CWorkQueue<int, int> queue([shared](const int&, const std::atomic<bool>& cancel) {
            shared->started = true;
            shared->sawRelease = WaitFor([&] { return shared->released.load(); });
            shared->sawCancel = cancel.load();
            shared->ended = true;
            return 1;
        });
        queue.Push(1);
        ASSERT_TRUE(WaitFor([&] { return shared->started.load(); }));
    }
    shared->released = true;
    ASSERT_TRUE(WaitFor([&] { return shared->ended.load(); }));
    EXPECT_TRUE(shared->sawRelease) << "the queue waited for the job until the hang limit";
    EXPECT_TRUE(shared->sawCancel) << "the job was told to stop";
}

TEST(WorkQueue, AJobIsToldToStopWhenTheQueueIsClearedOrGoes)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cleared");
        auto shared = std::make_shared<Shared>();
        auto queue = std::make_unique<CWorkQueue<int, int>>([shared](const int& job, const std::atomic<bool>& cancel) {
            if (job == 1) {
                shared->started = true;
                shared->sawCancel = WaitFor([&] { return cancel.load(); });
            }
            shared->ended = job == 1 || shared->ended;
            return job * 2 + (cancel ? 1 : 0);
        });
        queue->Push(1);
        queue->Push(2);
        ASSERT_TRUE(WaitFor([&] { return shared->started.load(); }));
        if (destroy) {
            queue.reset();
        } else {
            queue->Clear();
        }
        ASSERT_TRUE(WaitFor([&] { return shared->ended.load(); }));
        EXPECT_TRUE(shared->sawCancel);
        if (!destroy) {
            // Nothing of the stopped job nor of the dropped one is kept; the
            // next job runs unstopped.
            ASSERT_TRUE(WaitFor([&] { return queue->Done(); }));
            int result = 0;
            EXPECT_FALSE(queue->Take(result)) << result;
            queue->Push(3);
            ASSERT_TRUE(WaitFor([&] { return queue->Take(result); }));
            EXPECT_EQ(result, 3 * 2);
        }
    }
}

}  // namespace
