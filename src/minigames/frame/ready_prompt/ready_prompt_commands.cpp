/*
 * Picks the ready prompt's variant, loads its scene with the matching bindings, places a countdown
 * prefab in it, and unloads it by the same scene name. The prompt has to be loaded before a
 * countdown is placed, because the prefab's parent is looked up by object name.
 */
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"

#include "case/model/case_model_interface.h"
#include "engine/scene/world.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"
#include "minigames/frame/game_mode_commands.h"

namespace tarnwick {

namespace {

constexpr const char* kReadyPrompt = "ReadyPrompt";

}  // namespace

std::string LoadReadyPromptCommand::SceneName() const {
    return kReadyPrompt;
}

Promise<> LoadReadyPromptCommand::LoadGameBindings() {
    // The common set is loaded along with the variant's own: a beat-the-clock game asks for
    // ReadyPromptCommon and ReadyPromptBTC.
    return _gameBindingsProvider->LoadBindings(SceneName(), FileUtils::GameBindingsBundleId,
                                               BindingIdsOf({SceneName() + "Common", SceneName() + Variant()}));
}

std::string LoadReadyPromptCommand::Variant() const {
    // A crime scene's card may well be selected while a clue is examined.
    const auto& crimeScene = _caseModel->CurrentlySelectedCrimeScene;
    // With no crime scene selected the answer is Minigame too, so the switch below always has a
    // scene to read.
    if (_caseModel->ForensicsClueBeingAnalyzed || !crimeScene) {
        return "Minigame";
    }
    switch (crimeScene->VO().GameplayModeType) {
        case GameplayModeType::HiddenObjectBeatTheClock: return "BTC";
        case GameplayModeType::SpotTheDifference: return "STD";
        case GameplayModeType::TilesSwap: return "TS";
        default: return "HOG";
    }
}

void LoadCountdownPromptCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    const Ref<SceneObject> support = FindObject("ReadyPromptSupport");
    if (!support) {
        _logger->LogError("Could not find support game object for ReadyPrompt");
    }
    Instantiate(prefab, support);
}

void UnloadReadyPromptCommand::Execute() {
    UnloadKeptScene(kReadyPrompt, kReadyPrompt);
}

}  // namespace tarnwick
