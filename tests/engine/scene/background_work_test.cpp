/*
 * Runs jobs on the engine's worker threads and checks how they are reported back. Step delivers
 * the Then and Fail callbacks on the main thread, so those can write plain locals; what several
 * jobs write themselves needs a lock or an atomic.
 */
#include "engine/scene/background_work.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

class BackgroundWorkTest : public EngineTest {
protected:
    BackgroundWork& Workers() { return Engine::Get<BackgroundWork>(); }
};

TEST_F(BackgroundWorkTest, ReportsEachJobOnTheMainThreadInTheOrderOfAsking) {
    const std::thread::id main = std::this_thread::get_id();
    // Starts as the main thread's id, so the EXPECT_NE below fails if the job never ran.
    std::thread::id ranOn = main;
    std::vector<std::string> settled;
    Workers().Run([] { std::this_thread::sleep_for(30ms); }).Then([&] { settled.emplace_back("slow"); });
    Workers().Run([] { throw std::runtime_error("the file is damaged"); }).Fail([&](const Error& error) {
        settled.push_back(MessageOf(error));
    });
    Workers().Run([&] { ranOn = std::this_thread::get_id(); }).Then([&] { settled.emplace_back("quick"); });
    EXPECT_FALSE(Workers().IsIdle());
    // One Step settles all three, although the first job sleeps for 30 ms and holds back the
    // reports of the others.
    Step();
    EXPECT_THAT(settled, testing::ElementsAre("slow", testing::HasSubstr("the file is damaged"), "quick"));
    EXPECT_NE(ranOn, main);
    EXPECT_TRUE(Workers().IsIdle());
}

TEST_F(BackgroundWorkTest, ABurstOfJobsSharesAFewThreads) {
    std::mutex lock;
    std::set<std::thread::id> threads;
    // Needs no lock, unlike the set, because Then callbacks run on the main thread.
    int settled = 0;
    for (int job = 0; job < 60; ++job) {
        Workers()
            .Run([&] {
                std::this_thread::sleep_for(1ms);
                const std::scoped_lock guard(lock);
                threads.insert(std::this_thread::get_id());
            })
            .Then([&] { ++settled; });
    }
    Step();
    EXPECT_EQ(settled, 60);
    EXPECT_GE(threads.size(), 1U);
    EXPECT_LE(threads.size(), 4U);
    // The threads last: later work runs on them too.
    std::thread::id later;
    Workers().Run([&] { later = std::this_thread::get_id(); });
    Step();
    EXPECT_TRUE(threads.contains(later));
}

TEST_F(BackgroundWorkTest, EndingTheRunFinishesEveryJobAskedFor) {
    std::atomic<int> ran = 0;
    for (int job = 0; job < 20; ++job) {
        Workers().Run([&] {
            std::this_thread::sleep_for(2ms);
            ++ran;
        });
    }
    // No Step comes first, so the restart itself must wait for the jobs, which write to this
    // function's local.
    RestartEngine();
    EXPECT_EQ(ran, 20);
}

}  // namespace
}  // namespace tarnwick
