#include "frame/services/profilable_service_runner.h"

#include "engine/log.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

void ProfilableSignal::Dispatch() {
    for (const DelegateBase& listener : PermanentListeners()) {
        Guarded("A frame listener failed", [&] { listener.Call(nullptr); });
    }
}

int ProfilableServiceRunner::MinutesPulseValue(int) const {
    return TimeUtils::GetCurrentEpochTime(TimeGranularity::Minutes);
}

int ProfilableServiceRunner::HoursPulseValue(int) const {
    return TimeUtils::GetCurrentEpochTime(TimeGranularity::Hours);
}

}  // namespace tarnwick
