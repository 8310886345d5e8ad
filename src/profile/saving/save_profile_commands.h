#pragma once

#include "di/command.h"
#include "profile/profile_signals.h"

namespace tarnwick {

class AbstractLogger;
class IPlayerService;
class PlayerModel;

/// Saves a snapshot of the player model.
class BaseSavePlayerProfileCommand : public Command {
protected:
    /// Calls one of the two hooks, then releases or fails. Without a profile there is nothing to do.
    void Save(SaveInfo saveInfo);

    virtual void OnSavePlayerProfileSucceeded() = 0;
    virtual void OnSavePlayerProfileFailed(const std::string& message) = 0;

    Inject<AbstractLogger> _logger{this};
    /// The likely cause of the last failure.
    SaveProblem _problem = SaveProblem::Unknown;

private:
    Inject<IPlayerService> _playerService{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Saves as its signal asks, and waits for the device only.
class SavePlayerProfileFireAndForgetCommand : public BaseSavePlayerProfileCommand {
public:
    void Execute() override;

private:
    void OnSavePlayerProfileSucceeded() override;
    void OnSavePlayerProfileFailed(const std::string& message) override;

    Inject<SaveInfo> _saveInfo{this};
    Inject<ResetPlayerSaveBackendTimerSignal> _resetPlayerSaveBackendTimerSignal{this};
    Inject<SavePlayerProfileSucceededSignal> _savePlayerProfileSucceededSignal{this};
    Inject<SavePlayerProfileFailedSignal> _savePlayerProfileFailedSignal{this};
};

/// Saves on the device and sends the save to the backend. It releases once the request is on its way.
class SavePlayerProfileWaitForBackendCommand : public BaseSavePlayerProfileCommand {
public:
    void Execute() override;

private:
    void OnSavePlayerProfileSucceeded() override;
    void OnSavePlayerProfileFailed(const std::string& message) override;

    Inject<SavePlayerProfileOnPendrelFailedSignal> _savePlayerProfileOnPendrelFailedSignal{this};
};

/// Sends the backend what it has not seen yet, and waits for its answer.
class SavePlayerProfileWithBackendCommand : public BaseSavePlayerProfileCommand {
public:
    void Execute() override;

private:
    void OnSavePlayerProfileSucceeded() override;
    void OnSavePlayerProfileFailed(const std::string& message) override;

    Inject<SavePlayerProfileOnPendrelFailedSignal> _savePlayerProfileOnPendrelFailedSignal{this};
};

}  // namespace tarnwick
