/*
 * Reads the epoch helpers against a clock that the tests set and skip themselves, and once against
 * a real one in a chosen time zone.
 */
#include "frame/time/time_utils.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using namespace TimeUtils;

using TimeUtilsTest = EngineTest;

TEST_F(TimeUtilsTest, TheClockIsReadOnceInEachSecond) {
    Engine::Get<Clock>().Set(kLocalEpochStart + 86399s);
    EXPECT_EQ(GetCurrentEpochTime(TimeGranularity::Days), 0);
    Engine::Get<Clock>().Skip(1h);
    RunFor(0.9F);
    // An hour was skipped but only 0.9 s have run, so the reading of 86399 still stands, and less
    // 9 it gives 86390. The next 0.2 s bring a fresh reading, 90000.
    EXPECT_EQ(GetEpochTimeWithDelta(-9), 86390);
    RunFor(0.2F);
    EXPECT_EQ(GetCurrentEpochTime(), 90000);
    EXPECT_EQ(GetCurrentEpochTime(TimeGranularity::Minutes), 1500);
    EXPECT_EQ(GetCurrentEpochTime(TimeGranularity::Hours), 25);
    EXPECT_EQ(GetCurrentEpochTime(TimeGranularity::Days), 1);
}

TEST_F(TimeUtilsTest, WhoeverHearsOfTheReturnSeesTheTimeSpentAway) {
    std::vector<int> heard;
    Engine::OnPause().Add([&] { heard.push_back(GetCurrentEpochTime()); });
    const int start = GetCurrentEpochTime();
    engine->SetPaused(true);
    EXPECT_EQ(GetCurrentEpochTime(), start);
    Engine::Get<Clock>().Skip(1h);
    engine->SetPaused(false);
    EXPECT_THAT(heard, testing::ElementsAre(start, start + 3600));
}

TEST_F(TimeUtilsTest, TheEpochAndMidnightFollowTheLocalCalendar) {
    engine.reset();
    ::setenv("TZ", "EAST-2", 1);
    const Engine real({.dataFolder = dataFolder.Path(), .manual = false});
    // In POSIX notation EAST-2 lies two hours ahead of UTC, hence 7200 s.
    EXPECT_NEAR(GetCurrentEpochTime() - std::time(nullptr), 7200, 60);

    // At 23:30 on day 9 the answer is the midnight that ends the day, not the one that began it.
    Engine::Get<Clock>().Set(kLocalEpochStart + 9 * kFullDaySpan + 23h + 30min);
    EXPECT_EQ(GetTodaysMidnightEpochTime(), 10 * kSecondsInADay);
    ::unsetenv("TZ");
}

}  // namespace
}  // namespace tarnwick
