#pragma once

#include "di/command.h"

namespace tarnwick {

class GameModel;
class IAssetProvider;

/// Loads the built-in sprites of the cases that the player has reached, for the map.
class PreloadUnlockedCasesAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<IAssetProvider> _assetProvider{this};
};

}  // namespace tarnwick
