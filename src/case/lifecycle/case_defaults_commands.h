#pragma once

#include "di/command.h"

namespace tarnwick {

class GameModel;
class IAssetProvider;
class ICaseModel;
class ICasesDatabase;
class ICasesDatabaseDataProvider;
class ICrimeSceneModel;
class IGameConfigDatabase;
class LaboratoryClueVO;

/// Reads the definitions of all cases; the game does not start without them.
class LoadCasesDatabaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAssetProvider> _assetProvider{this};
    Inject<ICasesDatabaseDataProvider> _caseDatabaseDataProvider{this};
};

/// Fixes the highest case number that can be played: the build's, or else the configuration's.
class LoadCasesRestrictionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<IGameConfigDatabase> _config{this};
};

/// Gives the game model its default costs and a model of every case, unless it has them.
class PopulateGameModelCommand : public Command {
public:
    void Execute() override;

private:
    void PopulateCosts();

    Inject<GameModel> _gameModel{this};
    Inject<ICasesDatabase> _casesDatabase{this};
    Inject<IGameConfigDatabase> _config{this};
};

/// Empties the game model for another player.
class ResetGameModelCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
};

/// Fills in what the open case's authors left out: costs, laboratory lines and each scene's first target.
class SetCaseDefaultsCommand : public Command {
public:
    void Execute() override;

private:
    void SetCrimeSceneDefaults(ICrimeSceneModel& scene);
    void SetLaboratoryDialogs(LaboratoryClueVO& clue);

    Inject<GameModel> _gameModel{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _config{this};
};

}  // namespace tarnwick
