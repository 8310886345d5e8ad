#pragma once

#include <string>

#include "di/command.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class GameModel;
class ICaseComponentModelFactory;
class ICaseModel;
class ICaseProgressionService;
class PlayerModel;
struct CurrentCaseLoadedSignal;
struct CurrentCaseUnloadedSignal;
struct GoToSagaMapSignal;

/// Records when the first case was unlocked, which is at the first play.
class FirstPlayCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
};

/// Selects the case that the signal names.
class SetCurrentCaseIdCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _currentCaseId{this};
    Inject<GameModel> _gameModel{this};
};

/// Loads the scene whose context opens the selected case.
class LoadCurrentCaseContextCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "CurrentCase"; }
};

/// Waits until the selected case is open, and stops its sequence if the case is given up instead.
class WaitForCurrentCaseLoadedCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<CurrentCaseLoadedSignal> _currentCaseLoadedSignal{this};
    Inject<CurrentCaseUnloadedSignal> _currentCaseUnloadedSignal{this};
};

/// Remembers the case in the profile.
class SelectCurrentCaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
};

/// Loads the open case's bundle; the case does not open without it.
class PreloadCurrentCaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<IAssetProvider> _assetProvider{this};
};

/// Teaches the open case's factory every kind of component.
class RegisterCaseModelFactoryFunctionsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseComponentModelFactory> _caseComponentModelFactory{this};
};

/// Loads the case's graph, and fills the model from it and from the saved progress.
class InitializeCaseStructureCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseProgressionService> _caseProgressionService{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IAssetProvider> _assetProvider{this};
};

/// Lets the graph go on from where the player left off.
class ActivateCaseStructureCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseProgressionService> _caseProgressionService{this};
};

/// Loads the pictures of the case's scenes, clues, suspects and traits.
class PreloadCaseAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICaseModel> _caseModel{this};
    Inject<IAssetProvider> _assetProvider{this};
};

/// Announces that the case is open.
class CurrentCaseLoadedCommand : public Command {
public:
    void Execute() override;

private:
    Inject<CurrentCaseLoadedSignal> _currentCaseLoadedSignal{this};
};

/// Returns to the map from a case that could not be opened.
class AbandonCurrentCaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GoToSagaMapSignal> _goToSagaMapSignal{this};
};

}  // namespace tarnwick
