#pragma once

#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class PlayerModel;
class PlayerProgressionService;
struct RemoveActiveTaskSignal;
struct RequestSaveSignal;

/// Keeps the tracker's tasks in line with the consumables on offer. This edition offers none, so they all go.
class AddOrUpdateTrackerConsumablesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<RemoveActiveTaskSignal> _removeActiveTaskSignal{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

}  // namespace tarnwick
