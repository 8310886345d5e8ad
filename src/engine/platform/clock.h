#pragma once

#include <chrono>

namespace tarnwick {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The run's calendar clock. It counts on from the device's uptime, so changing the device's date does not move it
/// until the device restarts. On manual time it starts at `kManualStart`, in UTC, and follows the engine's frames.
class Clock {
public:
    static constexpr UtcTime kManualStart =
        std::chrono::sys_days(std::chrono::year(2024) / 3 / 4) + std::chrono::hours(10);

    Clock();

    UtcTime UtcNow() const;
    /// The local date and time.
    LocalTime Now() const;
    /// Measures the offset of local time again, which travel and daylight saving change.
    void UpdateTimeOffset();

    /// Moves the calendar for the rest of this run; frame time is not affected.
    void Skip(std::chrono::milliseconds duration) { _origin += duration; }
    void Set(LocalTime now) { Skip(now - Now()); }

private:
    std::chrono::milliseconds Uptime() const;

    bool _isManual;
    /// The moment at which the uptime was zero.
    UtcTime _origin = kManualStart;
    std::chrono::seconds _zoneOffset{0};
};

}  // namespace tarnwick
