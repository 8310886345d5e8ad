#pragma once

#include <string>

#include "di/command.h"

// The commands that bring case models into line with what the player's save holds.
namespace tarnwick {

class GameModel;
class ICaseModel;
class ICasesDatabase;
class IExtendedLocalizationManager;
class IGameConfigDatabase;
class ILocalNotificationService;
class IPopupManager;
class ITimeService;
class PlayerModel;
class PlayerProgressionService;
struct CaseUnlockPayload;

/// Closes every case and reads its stored summary, for the map.
class ReloadCaseModelProgressionCommand : public Command {
public:
    void Execute() override;

private:
    void ReadSummary(ICaseModel& caseModel);

    Inject<ICasesDatabase> _casesDatabase{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

/// Records that the gate in front of a new case has opened.
class UpdatePlayerProfileCaseUnlockProgressionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CaseUnlockPayload> _caseUnlockPayload{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

/// Asks before entering a case that will be reset, and stops its sequence if the player declines.
class ShowCaseResetPopupIfConflictsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _caseId{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IExtendedLocalizationManager> _localization{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IGameConfigDatabase> _config{this};
    bool _isAccepted = false;
};

/// Starts a case afresh whose progress was made with another version of it. After the tutorial the player gets back
/// the stars won and the money spent.
class ResolveConflictedCaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _config{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ITimeService> _timeService{this};
};

/// Ties the open case's laboratory clues to their timers, which went on while it was closed.
class SetModelTimersCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<ITimeService> _timeService{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
};

/// Makes the clue of a completed timer `Ready`.
class UpdateModelTimersCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _timerId{this};
    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick
