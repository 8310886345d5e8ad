#include "case/lifecycle/leave_case_commands.h"

#include "case/case_signals.h"
#include "case/lifecycle/case_documents.h"
#include "case/lifecycle/current_case_context_view.h"
#include "case/model/case_model_interface.h"
#include "case/progression/case_progression_service.h"
#include "content/asset_provider.h"
#include "frame/services/runners.h"
#include "profile/profile_signals.h"
#include "profile/tutorial_status.h"

namespace tarnwick {

void UnloadCurrentCaseCommand::Execute() {
    // A save that runs later finds no case, so the documents must be in the inventory by then.
    if (ShouldStoreProgress()) {
        StoreCaseDocuments(*_currentCase, *_playerProgressionService, *_playerModel->GetInventoryModel());
        _requestSaveSignal->Dispatch();
    }
    _caseProgressionService->DestroyCurrentCaseStructure();
    ReleaseOrFailWith(_assetProvider->UnloadAssetBundle(_currentCase->VO().BundleName, true));
}

bool UnloadCurrentCaseCommand::ShouldStoreProgress() const {
    // The tutorial has save points of its own, and another device's save is about to replace this one.
    return _currentCase->IsInit() && _playerModel->GetPlayerProfile() &&
           !IsTutorialRunning(*_applicationModel, *_playerModel) && !_playerModel->IsCrossDeviceDetected;
}

void DestroyCurrentCaseContextCommand::Execute() {
    Retain();
    _contextView->Node().Destroy();
    _routineRunner->StartRoutine(AnnounceNextFrame());
}

Routine DestroyCurrentCaseContextCommand::AnnounceNextFrame() {
    co_await NextFrame();
    // Before the signal, whose sequence reads the case's summary back into the model.
    _caseModel->Dispose();
    _currentCaseUnloadedSignal->Dispatch();
    Release();
}

void UnloadCurrentCaseIfNeededCommand::Execute() {
    if (_contextView) {
        ReleaseOn(*_currentCaseUnloadedSignal);
        _unloadCurrentCaseSignal->Dispatch();
    }
}

}  // namespace tarnwick
