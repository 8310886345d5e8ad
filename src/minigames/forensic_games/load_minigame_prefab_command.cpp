/*
 * Reads the prefab's names from the clue under examination for the base class to load, then
 * instantiates the loaded template under the container that a subclass chooses.
 */
#include "minigames/forensic_games/load_minigame_prefab_command.h"

#include "case/model/case_model_interface.h"

namespace tarnwick {

const GameObjectReference& LoadMinigamePrefabCommand::Prefab() const {
    const auto& clue = _caseModel->ForensicsClueBeingAnalyzed;
    // AssetName and BundleName both come through here, so neither is read from a missing clue.
    if (!clue || !clue->VO().MinigamePrefab.IsValid()) {
        throw std::runtime_error("No clue with a MinigamePrefab is being examined");
    }
    return clue->VO().MinigamePrefab;
}

void LoadMinigamePrefabCommand::OnSuccess(const std::shared_ptr<Template>& prefab) {
    if (const Ref<SceneObject> container = Container()) {
        Instantiate(prefab, container);
    }
}

}  // namespace tarnwick
