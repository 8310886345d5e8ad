/*
 * Merges save requests into one pending `SaveInfo` and dispatches it as a signal after a set
 * number of frames. A request that arrives while saving is held back stays pending. `EnableSave`
 * and changes of the case service's busy state then go through `StartWaitIfDue`, which starts the
 * wait if one is due.
 */
#include "profile/saving/save_buffer.h"

#include "frame/lifecycle/application_signals.h"
#include "frame/services/runners.h"
#include "profile/player_progression_service.h"
#include "profile/saving/case_progression_save_service.h"

namespace tarnwick {

void SaveBuffer::PostConstruct() {
    _caseProgressionSaveService->IsBusy().Register(this, &SaveBuffer::StartWaitIfDue);
    _applicationQuitSignal->Add(this, &SaveBuffer::OnQuit);
}

bool SaveBuffer::SaveEnabled() const {
    return _saveEnabled && !_caseProgressionSaveService->IsBusy().GetValue();
}

void SaveBuffer::EnableSave() {
    _saveEnabled = true;
    _playerProgressionService->Unlock(PlayerProgressionService::LockId::SaveBuffer);
    StartWaitIfDue();
}

void SaveBuffer::DisableSave(bool alsoLockProgressionService) {
    if (!SaveEnabled()) {
        return;
    }
    _saveEnabled = false;
    if (alsoLockProgressionService) {
        _playerProgressionService->Lock(PlayerProgressionService::LockId::SaveBuffer);
    }
}

void SaveBuffer::RequestSave(SaveInfo saveInfo) {
    if (!_pending) {
        _pending = saveInfo;
    }
    StartWaitIfDue();
}

void SaveBuffer::Flush(SaveInfo saveInfo) {
    _savePlayerProfileOnBufferReadySignal->Dispatch(saveInfo);
}

void SaveBuffer::StartWaitIfDue() {
    // The last test keeps a single wait running, so requests made during it neither restart nor
    // lengthen it.
    if (_pending && SaveEnabled() && !_saveCoroutine.IsRunning()) {
        _saveCoroutine = _routineRunner->StartRoutine(FlushLater());
    }
}

Routine SaveBuffer::FlushLater() {
    for (int frame = 0; frame < *_saveFrameBufferInterval; ++frame) {
        co_await EndOfFrame();
    }
    // Cleared before the flush; otherwise a request made during the dispatch would find this wait
    // still running and start none of its own.
    _saveCoroutine = {};
    FlushPending();
}

void SaveBuffer::FlushPending() {
    // Emptied before the dispatch, so that a new request raised by it is kept.
    if (const auto pending = std::exchange(_pending, std::nullopt)) {
        Flush(*pending);
    }
}

/// The one frame that is left may not be enough for the case's worker threads, and the save sequence does their work
/// anyway.
void SaveBuffer::OnQuit() {
    if (_saveEnabled) {
        FlushPending();
    }
}

}  // namespace tarnwick
