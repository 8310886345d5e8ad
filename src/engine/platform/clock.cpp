/*
 * Tells the time as a fixed origin plus the uptime, so a changed system date has no effect while
 * the device stays up. The origin is measured at the first start after a boot and kept in the
 * preferences with the boot's id, and later starts in the same boot read it back. On manual time
 * neither the system's clock nor its time zone is consulted.
 */
#include "engine/platform/clock.h"

#include <charconv>
#include <ctime>
#include <fstream>

#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace tarnwick {
namespace {

using namespace std::chrono;

constexpr const char* kBootKey = "clock.boot";
constexpr const char* kOriginKey = "clock.origin";

std::string BootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

/// The first origin measured since the device started, so that restarting the program does not adopt a changed date.
UtcTime FirstOriginOfThisBoot(UtcTime measured) {
    Preferences& preferences = Engine::Get<Preferences>();
    const std::string boot = BootId();
    if (!boot.empty() && preferences.GetString(kBootKey) == boot) {
        const std::string text = preferences.GetString(kOriginKey);
        milliseconds::rep stored = 0;
        // A stored origin that does not parse is measured and saved anew below.
        if (std::from_chars(text.data(), text.data() + text.size(), stored).ec == std::errc()) {
            return UtcTime(milliseconds(stored));
        }
    }
    preferences.SetString(kBootKey, boot);
    preferences.SetString(kOriginKey, std::to_string(measured.time_since_epoch().count()));
    return measured;
}

}  // namespace

Clock::Clock() : _isManual(Engine::Options().manual) {
    if (!_isManual) {
        // At 12:00 with two hours of uptime the origin is 10:00. It must be set before
        // `UpdateTimeOffset`, which asks `UtcNow`.
        _origin = FirstOriginOfThisBoot(floor<milliseconds>(system_clock::now()) - Uptime());
        UpdateTimeOffset();
    }
}

UtcTime Clock::UtcNow() const {
    return _origin + Uptime();
}

LocalTime Clock::Now() const {
    return LocalTime(UtcNow().time_since_epoch() + _zoneOffset);
}

void Clock::UpdateTimeOffset() {
    if (_isManual) {
        return;
    }
    ::tzset();
    // Uses this clock's time, not the system's, so that after a skip across a daylight saving
    // change the offset fits the new date.
    const std::time_t now = system_clock::to_time_t(UtcNow());
    if (std::tm local{}; ::localtime_r(&now, &local) != nullptr) {
        _zoneOffset = seconds(local.tm_gmtoff);
    }
}

milliseconds Clock::Uptime() const {
    if (_isManual) {
        return round<milliseconds>(duration<double>(Engine::Time().realTime));
    }
    // Unlike the steady clock, this one goes on while the device sleeps.
    timespec uptime{};
    ::clock_gettime(CLOCK_BOOTTIME, &uptime);
    return floor<milliseconds>(seconds(uptime.tv_sec) + nanoseconds(uptime.tv_nsec));
}

}  // namespace tarnwick
