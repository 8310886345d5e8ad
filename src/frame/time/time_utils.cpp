#include "frame/time/time_utils.h"

#include "engine/engine.h"

namespace tarnwick::TimeUtils {
namespace {

int ToEpochTime(LocalTime time) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time - kLocalEpochStart).count());
}

/// Reads the clock at most once in each whole second of real time.
class EpochCache : public Tracked {
public:
    EpochCache() { Engine::OnPause().Add(this, &EpochCache::Suspend); }

    int Current() {
        if (const int second = static_cast<int>(Engine::Time().realTime); second > _currentSecond) {
            _currentEpoch = ToEpochTime(Engine::Get<Clock>().Now());
            _currentSecond = Engine::Time().frameCount == _suspendedInFrame ? kNever : second;
        }
        return _currentEpoch;
    }

private:
    static constexpr int kNever = -1;

    /// Real time moves only with the frames, and none runs while the game is put away. Whoever hears of the return
    /// must still see how long that took.
    void Suspend() {
        _suspendedInFrame = Engine::Time().frameCount;
        _currentSecond = kNever;
    }

    std::int64_t _suspendedInFrame = kNever;
    int _currentSecond = kNever;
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
