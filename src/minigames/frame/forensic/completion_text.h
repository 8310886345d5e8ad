#pragma once

#include "content/commands/load_asset_commands.h"

namespace tarnwick {

struct CompletionTextAnimationCompletedSignal;

/// Puts the completion text, still unseen, into the HUD.
class LoadMinigameCompletionTextCommand : public LoadAssetCommandBase<Template> {
    std::string AssetName() const override { return "MinigameCompletionText"; }
    std::string BundleName() const override { return "included/minigame_ui_assets"; }
    void OnSuccess(const std::shared_ptr<Template>& prefab) override;

    Inject<AbstractLogger> _logger{this};
};

/// Plays the completion text and waits for its end.
class ShowMinigameCompletionTextCommand : public Command {
    void Execute() override;
    void OnCompleted();

    Inject<CompletionTextAnimationCompletedSignal> _completionTextAnimationCompletedSignal{this};
};

}  // namespace tarnwick
