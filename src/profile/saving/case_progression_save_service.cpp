/*
 * Retains the command while the save buffer reports saving as disabled, and releases it from a
 * routine that polls until saving is enabled.
 */
#include "profile/saving/case_progression_save_service.h"

#include "profile/saving/save_buffer.h"

namespace tarnwick {

void WaitForSaveCompleteIfNeededCommand::Execute() {
    if (!_saveBuffer->SaveEnabled()) {
        Retain();
        StartRoutine(WaitForSaveEnabled());
    }
}

Routine WaitForSaveCompleteIfNeededCommand::WaitForSaveEnabled() {
    co_await Until([this] { return _saveBuffer->SaveEnabled(); });
    Release();
}

}  // namespace tarnwick
