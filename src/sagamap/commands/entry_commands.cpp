/*
 * Prepares the map as it opens: it caches the sprites, ties the nodes to their cases, picks the
 * case that the indicator and the view start on, and shows or hides the connecting paths. The
 * choices rest on the player's profile and on the shared SagaMapState, where GoToNextCase means
 * that the last unlocked case still waits for its reveal. InitSagaMapCommand may set that state
 * itself, so InitSagaMapConnectingPathsCommand has to run after it.
 */
#include "sagamap/commands/entry_commands.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "content/asset_cache.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "profile/player_model.h"

namespace tarnwick {

void PreloadSagamapAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->CacheAssetsForContext(AssetCacheContext::SagaMap));
}

void InitSagaMapCommand::Execute() {
    // Goes first, because FocusCaseId reads the state that this may change.
    ResumeMissedReveal();
    const std::string focus = FocusCaseId();
    _initSagaMapCaseNodesSignal->Dispatch();
    _showSagaMapCaseNodeIndicatorSignal->Dispatch(focus);
    _centerOnSagaMapCaseNodeSignal->Dispatch(focus);
}

/// Only its reveal opens a case that has no gate, and the game may have been closed on the way to the map.
void InitSagaMapCommand::ResumeMissedReveal() {
    const auto gated = _gameModel->GetCase(_playerModel->Properties().CaseGateLockCaseId);
    if (gated && !gated->VO().HasGateLock) {
        _gameModel->SagaMapState = SagaMapState::GoToNextCase;
    }
}

std::string InitSagaMapCommand::FocusCaseId() const {
    const PlayerProfileProperties& profile = _playerModel->Properties();
    // A due reveal starts from the case that was played last. With case 3 played and case 4 just
    // unlocked, the focus is 3 before the reveal and 4 after it, unless a gated case takes
    // precedence.
    if (_gameModel->SagaMapState == SagaMapState::GoToNextCase) {
        return profile.LastAccessedCaseId;
    }
    const auto gated = _gameModel->GetCase(profile.CaseGateLockCaseId);
    return gated && gated->VO().HasGateLock ? profile.CaseGateLockCaseId : profile.LastUnlockedCaseId;
}

void InitSagaMapConnectingPathsCommand::Execute() {
    for (const auto& [caseId, caseModel] : _gameModel->CaseModels) {
        // The newest case goes by the reveal and not by its own state, so that its path stays
        // hidden until the reveal draws it.
        const bool isShown = caseId == _playerModel->Properties().LastUnlockedCaseId
                                 ? _gameModel->SagaMapState != SagaMapState::GoToNextCase
                                 : caseModel->StateValue() != CaseComponentState::Unknown;
        if (isShown) {
            _showConnectingMapPathSignal->Dispatch({.CaseId = caseId});
        } else {
            _hideConnectingMapPathSignal->Dispatch({.CaseId = caseId});
        }
    }
}

bool SetSagaMapZoomEnabledCommand::Enabled() const {
    return _playerModel->Properties().IsTutorialCompleted();
}

void DisableSagamap::Execute() {
    if (const auto root = FindObject("SagaMap")) {
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
            canvas->SetEnabled(false);
        }
    }
}

}  // namespace tarnwick
