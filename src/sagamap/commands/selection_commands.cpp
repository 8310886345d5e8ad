/*
 * Reacts to presses on the map and its nodes by moving the info popup, the indicator and the view.
 * The commands change no view directly: they look up nodes in the map model and dispatch signals
 * that the mediators answer.
 */
#include "sagamap/commands/selection_commands.h"

#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "profile/tutorial_status.h"
#include "sagamap/views/case_node.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

void HandleSagaMapPointerDownCommand::Execute() {
    if (!IsTutorialRunning(*_applicationModel, *_playerModel)) {
        _hideSagaMapCaseInfoPopupSignal->Dispatch();
        // An empty id stands for the node that the indicator was last on.
        _showSagaMapCaseNodeIndicatorSignal->Dispatch({});
    }
}

void HandleSagaMapCaseNodeSelectedCommand::Execute() {
    const auto node = _sagaMapModel->GetCaseNodeModel(*_caseId);
    if (!node || !node->CaseInfoPopupVisible) {
        // The hide goes first, so that the popup lets go of the old node's model and back button
        // entry before it takes the new one.
        _hideSagaMapCaseInfoPopupSignal->Dispatch();
        _showSagaMapCaseInfoPopupSignal->Dispatch(*_caseId);
    }
}

void HideCaseNodeIndicatorCommand::Execute() {
    // Listens before it asks, so that an indicator that hides at once is not missed.
    ReleaseOn(*_sagaMapCaseNodeIndicatorHiddenSignal);
    _hideSagaMapCaseNodeIndicatorSignal->Dispatch();
}

void ShowCaseNodeIndicatorCommand::Execute() {
    _showSagaMapCaseNodeIndicatorSignal->Dispatch(_playerModel->Properties().LastUnlockedCaseId);
}

void CenterOnSagaMapCaseNodeCommand::Execute() {
    if (const auto node = _sagaMapModel->GetCaseNodeView(*_caseId)) {
        const float zoom = _gameConfigDatabase->CommonConfig->SagaMapDefaultZoom;
        _zoomService->ZoomAroundPivot(node->GetTransform().Position(), {zoom, zoom});
        _centerSagaMapSignal->Dispatch({.Target = node->Object()});
    }
}

}  // namespace tarnwick
