/*
 * Checks the small services that the frame offers: logging, timed pulses, observables, joined
 * promises, zooming and checksums. Time moves only through engine->Step, so frame numbers and
 * pulse patterns are exact. Where order matters, listeners append to one string, and its pattern
 * shows who was called and when.
 */
#include "di/injector.h"
#include "engine/scene/scene_object.h"
#include "frame/helpers/promise_utils.h"
#include "frame/helpers/rect_transform_extensions.h"
#include "frame/helpers/tarnwick_utils.h"
#include "frame/logging/game_logger.h"
#include "frame/observable.h"
#include "frame/services/profilable_service_runner.h"
#include "frame/services/service_runner.h"
#include "frame/time/time_utils.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using FrameServicesTest = EngineTest;

// Named types and functions, because the logger prints its caller as "Witness::Testify".
struct Witness {
    static void Testify(AbstractLogger& logger) {
        logger.LogInfoColour("cyan", "Stars obtained : {0}", 3);
        logger.LogDebug("Plain");
    }
};

TEST_F(FrameServicesTest, LogLineNamesItsCallerAndKeepsAColourForOneLineOnly) {
    // One frame of 41.5 seconds accounts for the "F: 1 - T: 41.500" in the expected line.
    engine->Step(41.5F);
    GameLogger logger;
    Witness::Testify(logger);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(
                    "<color=cyan><b>[Witness::Testify] ></b> <i>(F: 1 - T: 41.500)</i> :</color> Stars obtained : 3",
                    testing::StartsWith("<color=lightblue>")));
}

TEST_F(FrameServicesTest, PulsesComeAtMostOnceAFrameAndSkippedOnesAreLost) {
    const auto runner = Injector::CrossContext().Create<ServiceRunner>();
    std::string pulses;
    runner->OnUpdate().Add([&] { pulses += '.'; });
    runner->SecondsPulse().Add([&] { pulses += 's'; });
    runner->MinutesPulse().Add([&] { pulses += 'm'; });
    runner->HoursPulse().Add([&] { pulses += 'h'; });
    for (const float seconds : {0.5F, 2.5F, 0.5F, 56.5F, 61.0F, 3479.0F}) {
        engine->Step(seconds);
    }
    // The clock reads 0.5, 3, 3.5, 60, 121 and 3600. A second pulse comes when the whole second
    // has changed, once however many were passed, so 3.5 gives none. Minutes and hours need the
    // clock to land on them: 121 has jumped over 120, so that minute is lost.
    EXPECT_EQ(pulses, "..s..sm.s.smh");
}

TEST_F(FrameServicesTest, TheProfilableRunnerPulsesAsThePlainOneDoesAndCallsOnlyLastingListeners) {
    const auto runner = Injector::CrossContext().Create<ProfilableServiceRunner>();
    std::string pulses;
    int epochSeconds = 0;
    runner->OnUpdate().Add([&] { pulses += '.'; });
    runner->OnUpdate().AddOnce([&] { pulses += '1'; });
    // Throws in each of the six frames. Each failure is logged, and the listener after it still
    // runs, hence a comma in every frame.
    runner->OnUpdate().Add([&] { throw std::runtime_error("a listener that fails"); });
    runner->OnUpdate().Add([&] { pulses += ','; });
    runner->SecondsPulse().Add([&](int value) {
        pulses += 's';
        epochSeconds = value;
    });
    runner->MinutesPulse().Add([&](int value) {
        pulses += 'm';
        // Relies on the seconds pulse coming first in a frame, so that epochSeconds already
        // belongs to this one.
        EXPECT_EQ(value, epochSeconds / TimeUtils::kSecondsInAMinute);
    });
    runner->HoursPulse().Add([&](int value) {
        pulses += 'h';
        EXPECT_EQ(value, epochSeconds / TimeUtils::kSecondsInAnHour);
    });
    for (const float seconds : {0.5F, 2.5F, 0.5F, 56.5F, 61.0F, 3479.0F}) {
        engine->Step(seconds);
    }
    const auto problems = log.TakeProblems();
    EXPECT_EQ(problems.size(), 6);
    EXPECT_THAT(problems, testing::Each(testing::HasSubstr("a listener that fails")));
    // The pattern of the plain runner with a comma after each dot. No "1" appears, as a listener
    // added for one call is not called here.
    EXPECT_EQ(pulses, ".,.,s.,.,sm.,s.,smh");
}

TEST_F(FrameServicesTest, ObservableNotifiesNestedChangesInFullBeforeGoingOn) {
    Tracked owner;
    Observable<int> value(&owner, 1);
    std::string seen;
    const Observable<int>::Observer second([&](const ObservableChangeset<int>& change) {
        seen += fmt::format("{}>{} ", change.previousValue, change.newValue);
        EXPECT_EQ(change.context, &owner);
    });
    value.Register([&] { value.SetValue(5); });
    value.Register(second);
    value.Register(second);
    value.SetValue(1);
    value.SetValue(2);
    // Setting 1 again changes nothing. Setting 2 calls the first observer, which sets 5, and that
    // change is delivered to everyone before the outer one goes on: the second observer sees 2>5
    // before 1>2. Registering it twice counts once.
    EXPECT_EQ(seen, "2>5 1>2 ");

    value.Dispose();
    value.SetValue(9);
    // The value can still change after Dispose, but without observers; the first one would have
    // set it back to 5.
    EXPECT_EQ(value.ToString(), "[Observable::int] - 9");
}

TEST_F(FrameServicesTest, JoinedPromisesFailWithTheLatestErrorOnceAllHaveSettled) {
    const Promise<int> slow;
    const PromisesWrapper joined({Promise<>::Rejected("first"), slow, Promise<>::Resolved()});
    EXPECT_TRUE(joined.IsPending());
    slow.Reject("later");
    // The rejection known from the start does not settle the group while slow is pending, and its
    // reason gives way to the later one. An empty group is resolved at once.
    EXPECT_EQ(MessageOf(joined.Reason()), "later");
    EXPECT_TRUE(PromisesWrapper(std::vector<PromiseBase>()).IsResolved());
}

TEST_F(FrameServicesTest, ZoomKeepsTheContentUnderThePivotWithinItsLimits) {
    Transform& content = SceneObject::Create("Content")->transform;
    content.anchoredPosition = {40, 10};
    content.scale = {1.5F, 1.5F};
    const Vec2 pivot{100, 70};
    // Remembered before the zoom, because the same local point must lie under the pivot
    // afterwards. The scale stops at the limit of 2 instead of growing by the full 5, and the
    // position has to be worked out from that limited scale.
    const Vec2 underPivot = *content.ToLocal(pivot);
    ZoomAroundPivot(content, {}, pivot, 5, 1, 2, true);
    EXPECT_EQ(content.scale, (Vec2{2, 2}));
    EXPECT_EQ(content.ToWorld(underPivot), pivot);
}

TEST_F(FrameServicesTest, ChecksumIsUpperCaseAndBlindOutsideAscii) {
    EXPECT_EQ(TarnwickUtils::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as one question mark, even if it takes several bytes, so
    // texts that differ only in such characters share a checksum.
    EXPECT_EQ(TarnwickUtils::CreateMD5("café"), TarnwickUtils::CreateMD5("caf?"));
}

}  // namespace
}  // namespace tarnwick
