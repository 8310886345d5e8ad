#pragma once

#include "content/asset_references.h"
#include "content/commands/load_asset_commands.h"

namespace tarnwick {

class ICaseModel;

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
