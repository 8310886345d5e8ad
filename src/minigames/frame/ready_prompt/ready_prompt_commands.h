#pragma once

#include "content/commands/load_asset_commands.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;

/// Lays the ready prompt over the game, with the bindings of that game's variant.
class LoadReadyPromptCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override;
    Promise<> LoadGameBindings() override;
    std::string Variant() const;

    Inject<ICaseModel> _caseModel{this};
};

/// The base of the commands that put a variant's countdown into the prompt.
class LoadCountdownPromptCommand : public InstantiatePrefabFromBundleCommand {
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;
};

/// Places the countdown of a hidden-object game.
class LoadHOGReadyPromptCommand : public LoadCountdownPromptCommand {
    std::string BundleId() const override { return "hogreadyprompt_asset"; }
    std::string AssetId() const override { return "Prefab_HOGReadyPrompt"; }
};

/// Places the instruction of a forensic game.
class LoadMinigameReadyPromptCommand : public LoadCountdownPromptCommand {
    std::string BundleId() const override { return "minigamereadyprompt_asset"; }
    std::string AssetId() const override { return "Prefab_MinigameReadyPrompt"; }
};

/// Removes the prompt once play has started.
class UnloadReadyPromptCommand : public Command {
    void Execute() override;
};

}  // namespace tarnwick
