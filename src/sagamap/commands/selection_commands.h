#pragma once

#include "di/command.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class ApplicationModel;
class IGameConfigDatabase;
class ISagaMapModel;
class IZoomService;
class PlayerModel;

/// Closes the info popup and brings the indicator back, except during the tutorial.
class HandleSagaMapPointerDownCommand : public Command {
    void Execute() override;

    Inject<HideSagaMapCaseInfoPopupSignal> _hideSagaMapCaseInfoPopupSignal{this};
    Inject<ShowSagaMapCaseNodeIndicatorSignal> _showSagaMapCaseNodeIndicatorSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
};

/// Moves the info popup to the selected node.
class HandleSagaMapCaseNodeSelectedCommand : public Command {
    void Execute() override;

    Inject<std::string> _caseId{this};
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<ShowSagaMapCaseInfoPopupSignal> _showSagaMapCaseInfoPopupSignal{this};
    Inject<HideSagaMapCaseInfoPopupSignal> _hideSagaMapCaseInfoPopupSignal{this};
};

/// Takes the indicator away, and waits until it is gone.
class HideCaseNodeIndicatorCommand : public Command {
    void Execute() override;

    Inject<HideSagaMapCaseNodeIndicatorSignal> _hideSagaMapCaseNodeIndicatorSignal{this};
    Inject<SagaMapCaseNodeIndicatorHiddenSignal> _sagaMapCaseNodeIndicatorHiddenSignal{this};
};

/// Puts the indicator on the case that was unlocked last.
class ShowCaseNodeIndicatorCommand : public Command {
    void Execute() override;

    Inject<PlayerModel> _playerModel{this};
    Inject<ShowSagaMapCaseNodeIndicatorSignal> _showSagaMapCaseNodeIndicatorSignal{this};
};

/// Jumps to a case's node, at the default zoom.
class CenterOnSagaMapCaseNodeCommand : public Command {
    void Execute() override;

    Inject<std::string> _caseId{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<IZoomService> _zoomService{this};
    Inject<CenterSagaMapSignal> _centerSagaMapSignal{this};
};

}  // namespace tarnwick
