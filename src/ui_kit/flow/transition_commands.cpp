#include "ui_kit/flow/transition_commands.h"

#include "frame/services/runners.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

void TransitionCommand::Execute() {
    Retain();
    _routineRunner->StartRoutine(TransitionWhenReady());
}

void TransitionCommand::RequestTransition(bool instant) {
    ReleaseOn(*_transitionCompletedSignal);
    _startTransitionSignal->Dispatch(TransitionType::MainLoading, _direction, instant);
}

Routine TransitionCommand::TransitionWhenReady() {
    while (!_loadingScreenModel->IsMainLoadingTransitionReady) {
        co_await NextFrame();
    }
    // A reset may have ended the command meanwhile, and then needs the cover where it put it.
    if (!IsRetained() || IsCoverSentThere()) {
        Release();
    } else {
        RequestTransition(false);
    }
}

void TransitionIfNeededCommand::Execute() {
    if (!IsCoverSentThere() && _cutsceneService->GetCutsceneCount() == 0 && !_cutsceneService->IsCutscenePlaying()) {
        TransitionCommand::Execute();
    }
}

}  // namespace tarnwick
