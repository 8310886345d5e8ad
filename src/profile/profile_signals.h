#pragma once

#include "di/signal.h"
#include "profile/save_problem.h"

namespace tarnwick {

/// Where a save is to go.
struct SaveInfo {
    bool SaveLocally = true;
    bool SaveRemotely = false;
};

/// Asks for a save, by default on the device only.
struct DefaultRequestSaveSignal : Signal<SaveInfo> {
    void Dispatch(SaveInfo saveInfo = {}) { Signal::Dispatch(saveInfo); }
};

/// The usual way to save: the requests of one frame become one save at its end.
struct RequestSaveSignal : DefaultRequestSaveSignal {};
/// Saves at once, past the buffer.
struct SavePlayerProfileFireAndForgetSignal : DefaultRequestSaveSignal {};
struct SavePlayerProfileOnBufferReadySignal : Signal<SaveInfo> {};
struct SavePlayerProfileWithBackendSignal : Signal<> {};
struct SavePlayerProfileWaitForBackendSignal : Signal<> {};

struct SavePlayerProfileSucceededSignal : Signal<> {};
struct SavePlayerProfileFailedSignal : Signal<SaveProblem> {};
struct SavePlayerProfileOnPendrelSucceededSignal : Signal<> {};
struct SavePlayerProfileOnPendrelFailedSignal : Signal<> {};
struct OverwritePlayerProfileOnPendrelSucceededSignal : Signal<> {};
struct OverwritePlayerProfileOnPendrelFailedSignal : Signal<> {};

struct EnableAutoSaveWithBackendSignal : Signal<> {};
struct DisableAutoSaveWithBackendSignal : Signal<> {};
struct ResetPlayerSaveBackendTimerSignal : Signal<> {};

struct InitializePlayerProfileFailedSignal : Signal<SaveProblem> {};
/// A save file that could not be understood has been kept aside, and the player starts without it.
struct SaveFileSetAsideSignal : Signal<> {};
/// The save files come from a newer version of the game; a copy of them has been kept before this one saves over them.
struct NewerSaveKeptSignal : Signal<> {};
/// The backend's copy of the player has replaced the device's, whose files have been kept first.
struct DeviceCopyKeptSignal : Signal<> {};
struct ResetPlayerSignal : Signal<> {};

struct MigratePlayerProfileSignal : Signal<> {};
struct StartPlayerProfileMigrationSignal : Signal<> {};
struct EndPlayerProfileMigrationSignal : Signal<> {};

}  // namespace tarnwick
