#pragma once

#include <chrono>

#include "engine/platform/clock.h"

namespace tarnwick {

enum class TimeGranularity { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

/// The game's one notion of the current time. Its epoch time counts whole seconds of the local calendar since
/// 1970, so it runs ahead of the UTC count by the device's offset; every stored timer and timestamp relies on that.
namespace TimeUtils {

inline constexpr int kSecondsInAMinute = 60;
inline constexpr int kSecondsInAnHour = 3600;
inline constexpr int kSecondsInADay = 86400;

inline constexpr UtcTime kUTCEpochStart{};
/// Adding an epoch time to it gives the local date.
inline constexpr LocalTime kLocalEpochStart{};
inline constexpr std::chrono::days kFullDaySpan{1};

/// All callers within one whole second of real time get the same answer.
int GetCurrentEpochTime(TimeGranularity timeGranularity = TimeGranularity::Seconds);
int GetEpochTimeWithDelta(int delta);
/// When the current local day ends.
int GetTodaysMidnightEpochTime();

}  // namespace TimeUtils
}  // namespace tarnwick
