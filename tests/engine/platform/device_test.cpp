/*
 * Covers the clock, on manual and on real time, and the reading of locale names. The fixture's
 * engine has a manual clock that moves with frames and skips; one test replaces that engine by a
 * real one, whose clock depends on readings kept in the preferences.
 */
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_locale.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheManualClockFollowsFramesAndSkips) {
    RunFor(2);
    Engine::Get<Clock>().Skip(3h);
    EXPECT_EQ(Engine::Get<Clock>().UtcNow(), Clock::kManualStart + 3h + 2s);
}

TEST_F(DeviceTest, TheSystemClockKeepsItsFirstReadingUntilTheDeviceRestarts) {
    // Engine::Get names no particular engine, so the old one goes first and later lookups reach
    // the new one.
    engine.reset();
    const Engine real({.dataFolder = dataFolder.Path(), .manual = false});
    // Each call constructs a new clock, which takes the saved readings into account again.
    // Rounding to hours hides the instant between the two times.
    const auto hoursAhead = [] {
        return std::chrono::round<std::chrono::hours>(Clock().UtcNow() - std::chrono::system_clock::now());
    };
    EXPECT_EQ(hoursAhead(), 0h);

    // The same as if the user had since put the device's date an hour ahead.
    Preferences& preferences = Engine::Get<Preferences>();
    // The origin is kept in milliseconds, so taking 3,600,000 from it puts the clock one hour
    // behind the system's.
    preferences.SetString("clock.origin",
                          std::to_string(std::stoll(preferences.GetString("clock.origin")) - 3'600'000));
    EXPECT_EQ(hoursAhead(), -1h);
    // A boot value that doesn't match makes the clock drop the saved origin and start again from
    // the system's time.
    preferences.SetString("clock.boot", "an earlier one");
    EXPECT_EQ(hoursAhead(), 0h);
}

TEST(SystemLocaleTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    // The encoding or modifier after the dot or at sign is cut off and the underscore becomes a
    // hyphen. C has no language of its own and reads as en-US, while an unlisted language keeps
    // its name.
    for (const auto& [posixName, name, language] : {std::tuple("pt_BR.UTF-8", "pt-BR", Portuguese),
                                                    {"de_DE@euro", "de-DE", German},
                                                    {"zh_TW", "zh-TW", ChineseTraditional},
                                                    {"C.UTF-8", "en-US", English},
                                                    {"eo", "eo", Unknown}}) {
        EXPECT_EQ(SystemLocale(posixName).Name(), name);
        EXPECT_EQ(SystemLocale(posixName).Language(), language);
    }
}

}  // namespace
}  // namespace tarnwick
