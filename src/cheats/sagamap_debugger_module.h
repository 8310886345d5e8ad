#pragma once

#include "cheats/context_debugger_module.h"
#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICasesDatabase;
class PlayerModel;
class PlayerProgressionService;
struct InitSagaMapCaseNodesSignal;
struct RequestSaveSignal;
struct SavePlayerProfileFireAndForgetSignal;
struct ShowSagaMapCaseNodeNowSignal;

/// The debugger module "sagamap": opens cases and the case gate. Its debug context loads it with the map.
class SagaMapDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;
};

/// Opens every case of the database, stores their progress, saves at once and redraws the map's nodes.
class UnlockAllCasesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<InitSagaMapCaseNodesSignal> _initSagaMapCaseNodesSignal{this};
    Inject<ICasesDatabase> _casesDatabase{this};
    Inject<ShowSagaMapCaseNodeNowSignal> _showSagaMapCaseNodeNowSignal{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
};

/// Opens the locked cases numbered below 10, and makes the first locked one from 10 on the last unlocked case.
class UnlockCasesNeighbourhoodTestCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<InitSagaMapCaseNodesSignal> _initSagaMapCaseNodesSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

/// Cases numbered above the signal's number become "coming soon".
class SetMaxCaseNumberCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<int> _caseNumber{this};
};

}  // namespace tarnwick
