/*
 * Keeps a countdown that asks for a backend save whenever it ends, and asks for one on pause and
 * quit as well. These paths meet in `OnRequestSaveWithBackend`, which dispatches only while
 * `_enabled` is set. That flag starts out false, so requests are just logged until the enable
 * signal arrives.
 */
#include "profile/saving/save_with_backend_service.h"

#include "config/build_info.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/logging/abstract_logger.h"
#include "frame/services/runners.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

void SaveWithBackendService::PostConstruct() {
    if (!BuildInfo::BackendCommunicationEnabled()) {
        return;
    }
    // The timer needs a real end before the pulse is connected: with its initial timestamp of 0,
    // the first `Update` would complete it.
    ResetTimer();
    _timeDispatcher->SecondsPulse().Add(this, [this](int epoch) { _timer.Update(epoch); });
    _timer.OnCompleted.Add(this, &SaveWithBackendService::OnRequestSaveWithBackend);
    _applicationPauseSignal->Add(this, &SaveWithBackendService::OnPause);
    _applicationQuitSignal->Add(this, &SaveWithBackendService::OnQuit);
    _resetPlayerSaveBackendTimerSignal->Add(this, &SaveWithBackendService::ResetTimer);
    _enableAutoSaveWithBackendSignal->Add(this, [this] { SetEnabled(true); });
    _disableAutoSaveWithBackendSignal->Add(this, [this] { SetEnabled(false); });
}

void SaveWithBackendService::OnRequestSaveWithBackend() {
    if (_enabled) {
        _logger->LogDebug("Automatic request save with the backend");
        _savePlayerProfileWithBackendSignal->Dispatch();
    } else {
        _logger->LogWarn("Request automatic save with the backend but it's disable");
    }
    // Needed when disabled too, since a timer left completed ignores further updates and would not
    // fire again.
    ResetTimer();
}

void SaveWithBackendService::OnPause(bool paused) {
    if (paused) {
        _logger->LogDebug("Automatic request save with the backend OnPause");
        OnRequestSaveWithBackend();
    }
}

void SaveWithBackendService::OnQuit() {
    _logger->LogDebug("Automatic request save with the backend OnQuit");
    OnRequestSaveWithBackend();
}

void SaveWithBackendService::SetEnabled(bool enabled) {
    _logger->LogDebug("Automatic request save {0}", enabled ? "Enable" : "Disable");
    // Switching on therefore starts a full delay before the next timed request.
    ResetTimer();
    _enabled = enabled;
}

void SaveWithBackendService::ResetTimer() {
    // A delay of 5 minutes puts the end 300 seconds from now.
    _timer.Reset(
        TimeUtils::GetEpochTimeWithDelta(BuildInfo::SaveWithBackendDelayInMinutes() * TimeUtils::kSecondsInAMinute));
}

}  // namespace tarnwick
