#pragma once

#include "frame/contexts/base_context.h"
#include "minigames/frame/forensic/completion_text.h"
#include "minigames/frame/forensic/examination_commands.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_results_commands.h"
#include "minigames/frame/forensic/minigame_score_commands.h"
#include "minigames/frame/launch/launch_commands.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

/// The base of the contexts of the three forensic games.
class ForensicGameContext : public BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    /// A start that fails leads back to the case screen.
    template <class... Steps>
    void BindStart() {
        // clang-format off
        Commands().Bind<StartSignal>().InSequence().Once()
            .OnFailure<AbandonExaminationCommand, ReturnToCaseScreenCommand>().To<Steps...>();
        // clang-format on
    }

    /// The way from the last move to the results, and whatever the game adds to it.
    template <class... LastSteps>
    void BindEnd() {
        Injections().BindSingletons<CompletionTextAnimationCompletedSignal>();
        // clang-format off
        Commands().Bind<EndSignal>().InSequence().Once().To<
            StopMinigameScoringCommand,
            ShowMinigameCompletionTextCommand,
            NotifyMinigameCompletedCommand,
            ShowResultsCommand,
            LastSteps...>();
        // clang-format on
    }
};

}  // namespace tarnwick
