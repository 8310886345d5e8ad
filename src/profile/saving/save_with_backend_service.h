#pragma once

#include "di/command.h"
#include "frame/services/base_service.h"
#include "profile/profile_signals.h"
#include "profile/saved/timer_model.h"

namespace tarnwick {

class AbstractLogger;
class ITimeDispatcher;
struct ApplicationPauseSignal;
struct ApplicationQuitSignal;

/// Asks for a backend save every few minutes, and when the game is put away or ends. It is inert in a build without
/// backend communication.
class SaveWithBackendService : public BaseService {
public:
    void PostConstruct() override;

private:
    static constexpr const char* kTimerName = "SaveBackend";

    void OnRequestSaveWithBackend();
    void OnPause(bool paused);
    void OnQuit();
    void SetEnabled(bool enabled);
    void ResetTimer();

    Inject<ITimeDispatcher> _timeDispatcher{this};
    Inject<SavePlayerProfileWithBackendSignal> _savePlayerProfileWithBackendSignal{this};
    Inject<ResetPlayerSaveBackendTimerSignal> _resetPlayerSaveBackendTimerSignal{this};
    Inject<EnableAutoSaveWithBackendSignal> _enableAutoSaveWithBackendSignal{this};
    Inject<DisableAutoSaveWithBackendSignal> _disableAutoSaveWithBackendSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    Inject<AbstractLogger> _logger{this};

    TimerModel _timer{kTimerName, 0, false};
    bool _enabled = false;
};

/// Switches the automatic backend saves on.
class EnableAutoSaveWithBackendCommand : public Command {
public:
    void Execute() override { _enableAutoSaveWithBackendSignal->Dispatch(); }

private:
    Inject<EnableAutoSaveWithBackendSignal> _enableAutoSaveWithBackendSignal{this};
};

/// Switches the automatic backend saves off.
class DisableAutoSaveWithBackendCommand : public Command {
public:
    void Execute() override { _disableAutoSaveWithBackendSignal->Dispatch(); }

private:
    Inject<DisableAutoSaveWithBackendSignal> _disableAutoSaveWithBackendSignal{this};
};

}  // namespace tarnwick
