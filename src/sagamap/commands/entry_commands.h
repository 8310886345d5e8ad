#pragma once

#include "sagamap/sagamap_signals.h"
#include "ui_kit/flow/load_scene_commands.h"
#include "ui_kit/zoom/zoom_commands.h"

namespace tarnwick {

class AssetCache;
class GameModel;
class PlayerModel;

/// Replaces the open scenes by the map.
class LoadSagaMapCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "SagaMap"; }
};

/// Starts the map's music.
class LoadSagaMapAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "SagaMap"; }
    std::string ParentName() const override { return SceneName(); }
};

/// Caches the map's sprites. The map opens even if that fails.
class PreloadSagamapAssetsCommand : public Command {
    void Execute() override;

    Inject<AssetCache> _assetCache{this};
};

/// Ties the nodes to their cases, and puts the indicator and the view on the case of interest.
class InitSagaMapCommand : public Command {
    void Execute() override;
    void ResumeMissedReveal();
    std::string FocusCaseId() const;

    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<InitSagaMapCaseNodesSignal> _initSagaMapCaseNodesSignal{this};
    Inject<ShowSagaMapCaseNodeIndicatorSignal> _showSagaMapCaseNodeIndicatorSignal{this};
    Inject<CenterOnSagaMapCaseNodeSignal> _centerOnSagaMapCaseNodeSignal{this};
};

/// Shows the paths to the cases that the player has reached, but for one that is about to be revealed.
class InitSagaMapConnectingPathsCommand : public Command {
    void Execute() override;

    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ShowConnectingMapPathSignal> _showConnectingMapPathSignal{this};
    Inject<HideConnectingMapPathSignal> _hideConnectingMapPathSignal{this};
};

/// Lets the player move the map, unless the tutorial is still to be finished.
class SetSagaMapZoomEnabledCommand : public HOGSetZoomEnabledCommand {
    bool Enabled() const override;

    Inject<PlayerModel> _playerModel{this};
};

/// Stops drawing the map, if it is open, on the way back to the landing menu.
class DisableSagamap : public Command {
    void Execute() override;
};

}  // namespace tarnwick
