#include "di/injector.h"
#include "frame/time/time_format_utils.h"
#include "frame/time/time_utils.h"
#include "support/engine_test.h"
#include "support/fake_localization_manager.h"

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
    EXPECT_NEAR(GetCurrentEpochTime() - std::time(nullptr), 7200, 60);

    Engine::Get<Clock>().Set(kLocalEpochStart + 9 * kFullDaySpan + 23h + 30min);
    EXPECT_EQ(GetTodaysMidnightEpochTime(), 10 * kSecondsInADay);
    ::unsetenv("TZ");
}

class TimeFormatUtilsTest : public EngineTest {
protected:
    TimeFormatUtilsTest() {
        injector->Bind<IExtendedLocalizationManager>().ToValue(localization);
        injector->InjectInto(format);
    }

    const std::shared_ptr<FakeLocalizationManager> localization = std::make_shared<FakeLocalizationManager>();
    const std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    TimeFormatUtils format;
};

TEST_F(TimeFormatUtilsTest, WritesBothForms) {
    localization->texts = {{"ID_TIMER_HOURS", "h"}, {"ID_TIMER_MINUTES", "m"}, {"ID_TIMER_SECONDS", "s"}};
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "", ""},
        {5, "00h 00m 05s", "05s"},
        {540, "00h 09m 00s", "9m 00s"},
        {600, "00h 10m 00s", "10m "},
        {3725, "01h 02m 05s", "1h 2m "},
        {360000, "100h 00m 00s", "100h "},
    };
    for (const auto& [seconds, fixed, variable] : cases) {
        EXPECT_EQ(format.FormatEpochTime(seconds, false), fixed);
        EXPECT_EQ(format.FormatEpochTime(seconds, true), variable);
    }
}

TEST_F(TimeFormatUtilsTest, KeepsALabelOnlyOnceItsTableHasLoaded) {
    EXPECT_EQ(format.FormatEpochTime(5, true), "05ID_TIMER_SECONDS");
    localization->texts["ID_TIMER_SECONDS"] = "s";
    EXPECT_EQ(format.FormatEpochTime(5, true), "05s");
    localization->texts["ID_TIMER_SECONDS"] = "Sek";
    EXPECT_EQ(format.FormatEpochTime(5, true), "05s");
}

}  // namespace
}  // namespace tarnwick
