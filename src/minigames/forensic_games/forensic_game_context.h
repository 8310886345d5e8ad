#pragma once

#include "content/asset_references.h"
#include "content/commands/load_asset_commands.h"
#include "frame/contexts/base_context.h"
#include "minigames/frame/forensic/completion_text.h"
#include "minigames/frame/forensic/examination_commands.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/forensic/minigame_results_context.h"
#include "minigames/frame/forensic/minigame_score_model.h"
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

/// Makes the examined clue's `MinigamePrefab` in the game's scene. It fails if the clue names none.
class LoadMinigamePrefabCommand : public LoadAssetCommandBase<Template> {
protected:
    /// Without one, nothing is made.
    virtual Ref<SceneObject> Container() const = 0;

private:
    const GameObjectReference& Prefab() const;
    std::string AssetName() const override { return Prefab().AssetName; }
    std::string BundleName() const override { return Prefab().BundleName; }
    void OnSuccess(const std::shared_ptr<Template>& prefab) override;

    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick
