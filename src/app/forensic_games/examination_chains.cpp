/*
 * Binds the path from a chosen forensic clue to its analysis. Selecting a clue blocks input and
 * validates the request; the two access signals stand for the two ways on, the scanner or a
 * minigame. Both ways switch the save buffer off, mark the clue and consume the stars before the
 * analysis is started.
 */
#include "app/forensic_games/examination_chains.h"

#include "analytics/gameplay_commands.h"
#include "case/lifecycle/case_config_commands.h"
#include "di/context.h"
#include "economy/bar/economy_bar_commands.h"
#include "investigation/forensic_kit/forensic_kit_signals.h"
#include "minigames/frame/forensic/examination_commands.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/launch/launch_commands.h"
#include "profile/saving/save_buffer_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

void BindForensicExamination(Context& context) {
    context.Injections().BindSingletons<ExaminationFee>();
    CommandBinder& commands = context.Commands();
    // clang-format off
    commands.Bind<ForensicClueSelectedSignal>().InSequence().To<
        EnableGlobalInputBlockingCommand,
        ValidateForensicClueMinigameRequestCommand>();

    // Input was blocked when the clue was selected and is released just before the scanner starts.
    // The save buffer stays off until ForensicScannerCompleteSignal.
    commands.Bind<ForensicClueMinigameAccessWithoutMinigameGrantedSignal>().InSequence().To<
        DisableSaveBufferCommand,
        SetCurrentForensicClueBeingAnalyzedCommand,
        SetForensicsClueBeingAnalyzedToActiveCommand,
        ConsumeStarsForForensicClueMinigameCommand,
        AnalyticsForensicClueStartAnalyzingCommand,
        DisableGlobalInputBlockingCommand,
        StartExamineScannerCommand>();

    // Failure takes the same two steps as a failed start in ForensicGameContext, so both lead to
    // the same place. The configuration is loaded before the game.
    commands.Bind<ForensicClueMinigameAccessWithMinigameGrantedSignal>().InSequence()
            .OnFailure<AbandonExaminationCommand, ReturnToCaseScreenCommand>().To<
        DisableSaveBufferCommand,
        SetCurrentForensicClueBeingAnalyzedCommand,
        SetForensicsClueBeingAnalyzedToActiveCommand,
        ConsumeStarsForForensicClueMinigameCommand,
        AnalyticsForensicClueStartAnalyzingCommand,
        EnableGlobalInputBlockingCommand,
        TransitionOutCommand,
        HideEconomyBarAndWaitCommand,
        LoadMinigamesConfigCommand,
        LoadMinigameForForensicClueCommand>();

    // The clue is set to completed before the save buffer is switched on again.
    commands.Bind<ForensicScannerCompleteSignal>().To<
        SetCurrentForensicClueCompletedCommand,
        EnableSaveBufferCommand>();
    // clang-format on
}

}  // namespace tarnwick
