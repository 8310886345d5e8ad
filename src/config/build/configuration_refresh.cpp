/*
 * Downloads the build information and merges it into the store while the game goes on drawing
 * frames. RefreshConfiguration is a coroutine that yields an active status for as long as the
 * download runs, and then one last status with the outcome. The command advances it once a frame
 * until it ends or the time is up, and does not look at the outcome, so the start continues with
 * the configuration it has.
 */
#include "config/build/configuration_refresh.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/build_info.h"
#include "core/serialization/serializer.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/download.h"
#include "frame/services/runners.h"

namespace tarnwick {
namespace {

using Status = TaskEnumeratorStatus<std::any, std::string>;

constexpr double kTimeoutSeconds = 4;

/// The local time in units of 100 nanoseconds since the year 1.
std::int64_t TicksNow() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The subtraction works on local time, so the clock must give local time too. One second is
    // 10,000,000 ticks.
    return duration_cast<Ticks>(Engine::Get<Clock>().Now() - local_days(year(1) / 1 / 1)).count();
}

/// The time in the address keeps caches from answering.
std::string RemoteConfigurationUrl() {
    const std::string root = BuildInfo::ServiceFileBasedConnectRootUrl(ServiceId::WendrixTesselPull,
                                                                       ConfiguredItem::configuration, "default");
    return fmt::format("{}/ExtractedBuildInfo.json?p={}", root, TicksNow());
}

// An error that contains one of the configured patterns counts as success, but the store is then
// left as it was, since nothing is merged.
Status Merge(const Download& download) {
    const std::string error = download.Error();
    const auto occursInError = [&](const std::string& pattern) { return error.find(pattern) != std::string::npos; };
    if (error.empty()) {
        BuildInfo::UpdateData(download.Bytes());
    } else if (std::ranges::none_of(BuildInfo::ConfigurationPullRefreshIgnoreHttpErrorPatternList(), occursInError)) {
        return Status::CreateError(error);
    }
    return Status::CreateSuccess();
}

}  // namespace

TaskEnumerator<std::any, std::string> BuildInfo::RefreshConfiguration() {
    Status outcome = Status::CreateActive();
    try {
        const Download download(RemoteConfigurationUrl(), {{"Cache-Control", "no-cache"}});
        while (!download.IsDone()) {
            co_yield Status::CreateActive();
        }
        outcome = Merge(download);
    } catch (const std::exception& error) {
        outcome = Status::CreateError(error.what());
    }
    // C++ allows no co_yield inside a catch handler, so the outcome is kept in a variable and
    // yielded here for both paths.
    co_yield outcome;
}

void SynchronizeConfigurationCommand::Execute() {
    // Execute returns while Synchronize is still waiting for frames, so the command is retained
    // before the routine starts. Finishing and running out of time both lead to the matching
    // Release.
    Retain();
    _routineRunner->StartRoutine(Synchronize());
}

Routine SynchronizeConfigurationCommand::Synchronize() {
    Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());
    auto refresh = BuildInfo::RefreshConfiguration();
    const double deadline = Engine::Time().realTime + kTimeoutSeconds;
    // Advance comes first, so the refresh gets at least one step. The deadline is looked at once a
    // frame, and after it nothing advances the refresh, so a late download is not merged.
    while (refresh.Advance() && Engine::Time().realTime < deadline) {
        co_await NextFrame();
    }
    Release();
}

}  // namespace tarnwick
