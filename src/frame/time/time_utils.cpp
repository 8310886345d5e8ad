#include "frame/time/time_utils.h"

#include "engine/engine.h"

namespace tarnwick::TimeUtils {
namespace {

int ToEpochTime(LocalTime time) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time - kLocalEpochStart).count());
}

/// Reads the clock at most once in each whole second of real time.
class EpochCache {
public:
    int Current() {
        if (const int second = static_cast<int>(Engine::Time().realTime); second > _currentSecond) {
            _currentSecond = second;
            _currentEpoch = ToEpochTime(Engine::Get<Clock>().Now());
        }
        return _currentEpoch;
    }

private:
    int _currentSecond = -1;
    int _currentEpoch = 0;
};

}  // namespace

int GetCurrentEpochTime(TimeGranularity timeGranularity) {
    const int epochTime = Engine::Get<EpochCache>().Current();
    switch (timeGranularity) {
        case TimeGranularity::Minutes: return epochTime / kSecondsInAMinute;
        case TimeGranularity::Hours: return epochTime / kSecondsInAnHour;
        case TimeGranularity::Days: return epochTime / kSecondsInADay;
        case TimeGranularity::Seconds: break;
    }
    return epochTime;
}

int GetEpochTimeWithDelta(int delta) {
    return GetCurrentEpochTime() + delta;
}

int GetTodaysMidnightEpochTime() {
    Clock& clock = Engine::Get<Clock>();
    clock.UpdateTimeOffset();
    return ToEpochTime(std::chrono::floor<std::chrono::days>(clock.Now() + kFullDaySpan));
}

}  // namespace tarnwick::TimeUtils
