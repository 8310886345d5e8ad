/*
 * Steps the engine in frames of a thirtieth of a second to see a named countdown stop, resume,
 * restart from its own signal and be destroyed.
 */
#include "minigames/frame/game_timers.h"
#include "support/engine_test.h"

namespace tarnwick {

namespace {

using namespace std::chrono_literals;
using GameTimersTest = EngineTest;

TEST_F(GameTimersTest, ACountdownKeepsItsValueWhileStoppedAndMayRestartItself) {
    GameTimerService timers;
    const auto timer = timers.CreateTimer("a", 100ms, GameTimerType::Countdown);
    int elapsed = 0;
    timer->ElapsedSignal.Add([&] {
        ++elapsed;
        timer->ResetTimer();
        timer->StartTimer();
    });
    const auto run = [](int frames) {
        while (frames-- > 0) {
            Engine::Current().Step(1.0F / 30);
        }
    };

    timer->StartTimer();
    run(2);
    timer->StopTimer();
    run(5);
    // Two frames have used about 66 of the 100 ms, and the five while it was stopped nothing.
    EXPECT_EQ(timer->CurrentTimeSpan(), 34ms);
    timer->StartTimer();
    // The second of these frames ends the first countdown, and the other four are enough for the
    // restarted 100 ms to end once.
    run(6);
    EXPECT_EQ(elapsed, 2);

    EXPECT_THROW(timers.CreateTimer("a", 1s, GameTimerType::Normal), std::invalid_argument);
    timers.DestroyAllTimers();
    EXPECT_FALSE(timer);
    EXPECT_FALSE(timers.GetTimer("a"));
}

}  // namespace

}  // namespace tarnwick
