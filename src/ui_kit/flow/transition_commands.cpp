#include "ui_kit/flow/transition_commands.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "frame/services/runners.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {
namespace {

/// How long the cover may wait for the pictures of the screen beneath it, which it then reveals all the same.
constexpr double kMostSecondsForPictures = 1;

}  // namespace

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
    if (_direction == TransitionDirection::In && Engine::Get<Renderer>().FramesShown() > 0) {
        // A window draws the screen hidden once, which starts decoding its pictures, and it is revealed once they are
        // done, so that the frames that show it need decode none.
        co_await NextFrame();
        const double start = Engine::Time().realTime;
        while (Engine::Get<Renderer>().IsDecodingAhead() && Engine::Time().realTime - start < kMostSecondsForPictures) {
            co_await NextFrame();
        }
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
