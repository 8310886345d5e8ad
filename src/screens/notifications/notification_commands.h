#pragma once

#include "di/command.h"

namespace tarnwick {

class AgeGateModel;
class GameModel;
class IContentGateModel;
class IGameConfigDatabase;
class ILocalNotificationService;
class PlayerModel;
struct CaseUnlockPayload;
struct RequestSaveSignal;

/// The base of the commands that start the notification service.
class StartNotificationsCommand : public Command {
protected:
    /// Answers false if it runs already, or the player is a child.
    bool TryStartService();

private:
    Inject<ILocalNotificationService> _localNotificationService{this};
    Inject<AgeGateModel> _ageGateModel{this};
};

/// Starts the service for a player who opted in on an earlier run.
class InitNotificationServiceCommand : public StartNotificationsCommand {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
};

/// Starts the service for a player who has just opted in.
class NotificationPermissionsCommand : public StartNotificationsCommand {
public:
    void Execute() override;

private:
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Registers the notification of a next case that the player has to wait for.
class SendCaseUnlockedNotificationCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CaseUnlockPayload> _payload{this};
    Inject<GameModel> _gameModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IContentGateModel> _contentGateModel{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
};

}  // namespace tarnwick
