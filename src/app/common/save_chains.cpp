/*
 * Wires the signals about saving, migration, backend trouble and player reset to the commands that
 * answer them. Nothing is saved while the bindings are made; the work starts when a signal is
 * dispatched. Where a chain is marked as a sequence, the order of its command list matters,
 * because later steps rely on what earlier ones have done.
 */
#include "app/common/common_bindings.h"

#include "backend/backend_signals.h"
#include "case/lifecycle/case_progression_saving.h"
#include "economy/ledger/ledger_commands.h"
#include "profile/migration/migration_commands.h"
#include "profile/profile_signals.h"
#include "profile/reset_player_commands.h"
#include "profile/saving/save_buffer_commands.h"
#include "profile/saving/save_profile_commands.h"
#include "profile/saving/save_with_backend_service.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/failure_popups.h"

namespace tarnwick {

void BindSaveChains(CommandBinder& commands) {
    commands.Bind<RequestSaveSignal>().To<RequestSaveIfNeededCommand>();
    // The two update steps come before the save so that the profile written out already holds
    // their changes. With the save placed first, those changes would wait for the next save.
    commands.Bind<SavePlayerProfileOnBufferReadySignal>()
        .InSequence()
        .Pooled()
        .To<UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded,
            UpdateInAppPurchasesCompletedCommandIfNeeded,
            SavePlayerProfileFireAndForgetCommand>();

    // This repeats the buffer-ready chain step for step, so a direct request writes the same data
    // as a buffered one. A new update step has to go into both lists, or the two routes will save
    // different profiles.
    commands.Bind<SavePlayerProfileFireAndForgetSignal>()
        .InSequence()
        .Pooled()
        .To<UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded,
            UpdateInAppPurchasesCompletedCommandIfNeeded,
            SavePlayerProfileFireAndForgetCommand>();

    // The outcome of a save comes back as a signal of its own: a failure adds a popup, while a
    // success clears the failure notice without showing anything.
    commands.Bind<SavePlayerProfileFailedSignal>().To<AddSaveFailedPopupCommand>();
    commands.Bind<SavePlayerProfileSucceededSignal>().To<ForgetSaveFailureNoticeCommand>();
    commands.Bind<SaveFileSetAsideSignal>().To<AddSaveFileSetAsidePopupCommand>();
    commands.Bind<NewerSaveKeptSignal>().To<AddNewerSaveKeptPopupCommand>();
    commands.Bind<DeviceCopyKeptSignal>().To<AddDeviceCopyKeptPopupCommand>();

    commands.Bind<SavePlayerProfileWithBackendSignal>().To<SavePlayerProfileWithBackendCommand>();
    // The start and end commands bracket the formatting step, so a further migration step belongs
    // between them. Unlike the save chains, this one is not pooled.
    commands.Bind<StartPlayerProfileMigrationSignal>()
        .InSequence()
        .To<StartPlayerProfileMigrationCommand,
            PlayerProgressionFormattingMigrationStepCommand,
            EndPlayerProfileMigrationCommand>();

    // Input blocking is lifted before the popup is added, since a popup shown while input is still
    // blocked could not be answered by the player.
    commands.Bind<NoBackendAuthorizationSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, AddNoBackendAuthorizationPopupCommand>();

    // Same order as the authorization chain, for the same reason: unblock first, then show the
    // popup.
    commands.Bind<DisableBackendSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, DisableBackendPopupCommand>();

    // Only a network test dispatches this, and the logout tests after it has stopped the periodic save.
    commands.Bind<BadInternetConnectionSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, EnableAutoSaveWithBackendCommand, BadInternetConnectionCommand>();

    commands.Bind<ResetPlayerSignal>().To<ResetPlayerCommand>();
}

}  // namespace tarnwick
