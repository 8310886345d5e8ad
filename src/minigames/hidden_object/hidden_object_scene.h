#pragma once

#include "content/commands/load_asset_commands.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class IGameTimerService;
class IPickupTouchDispatcher;
class IPlayModel;
class IScoreModel;

/// Shows the selected crime scene's room, fitted to the screen.
class LoadHOGViewCommand : public LoadAssetCommandBase<Template> {
    std::string AssetName() const override;
    std::string BundleName() const override;
    void OnSuccess(const std::shared_ptr<Template>& prefab) override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Lets the room be pinched and dragged.
class HOGAddZoomViewCommand : public Command {
    void Execute() override;

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Starts play in any hidden-object mode.
class StartHiddenObjectClassicCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
    Inject<IScoreModel> _scoreModel{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IGameTimerService> _gameTimerService{this};
};

}  // namespace tarnwick
