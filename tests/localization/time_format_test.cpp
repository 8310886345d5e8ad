/*
 * Formats numbers of seconds against a fake manager whose texts the tests set directly. The
 * formatter receives that manager by injection and keeps the labels it has found, so the order in
 * which texts change and times are formatted matters.
 */
#include "di/injector.h"
#include "localization/time_format_utils.h"
#include "support/engine_test.h"
#include "support/fake_localization_manager.h"

namespace tarnwick {
namespace {

class TimeFormatUtilsTest : public EngineTest {
protected:
    // The binding must exist before the injection, which looks the manager up.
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
    // The fixed form has all three parts, while the variable one drops leading zero parts and,
    // from ten minutes on, the seconds. So 3725, which is 3600 + 2 * 60 + 5, gives "1h 2m " with
    // its trailing space.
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
    // The key stands in for the missing label but is not kept, or the next call would still show
    // it.
    EXPECT_EQ(format.FormatEpochTime(5, true), "05ID_TIMER_SECONDS");
    localization->texts["ID_TIMER_SECONDS"] = "s";
    EXPECT_EQ(format.FormatEpochTime(5, true), "05s");
    // A label once found is not looked up again, so this change has no effect.
    localization->texts["ID_TIMER_SECONDS"] = "Sek";
    EXPECT_EQ(format.FormatEpochTime(5, true), "05s");
}

}  // namespace
}  // namespace tarnwick
