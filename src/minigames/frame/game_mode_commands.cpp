/*
 * Loads what the selected crime scene's mode needs: its scene with the bindings, its sounds and
 * the cached gameplay assets. Scene and sounds both take their name from the case model's selected
 * crime scene, so one has to be selected when SceneName is called.
 */
#include "minigames/frame/game_mode_commands.h"

#include "case/model/case_model_interface.h"
#include "content/asset_cache.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

std::vector<std::string> BindingIdsOf(const std::vector<std::string>& names) {
    std::vector<std::string> ids;
    for (const std::string& name : names) {
        // "Dusting" gives Dusting_MediationBindings, Dusting_InjectionBindings and
        // Dusting_CommandBindings, in that order.
        ids.insert(ids.end(), {name + "_MediationBindings", name + "_InjectionBindings", name + "_CommandBindings"});
    }
    return ids;
}

std::string LoadGameModeCommand::SceneName() const {
    return _caseModel->CurrentlySelectedCrimeScene->GameplayModeSceneName();
}

Promise<> LoadGameModeCommand::LoadGameBindings() {
    const ICrimeSceneModel& crimeScene = *_caseModel->CurrentlySelectedCrimeScene;
    const std::string mode = EnumName(crimeScene.VO().GameplayModeType);
    std::vector<std::string> names{mode};
    if (crimeScene.IsHOGVariant()) {
        _logger->LogDebug("GameMode HOG Variant: {0}", mode);
        // Put in front, so the ids shared by hidden object games precede the mode's own; such a
        // variant asks for six ids instead of three.
        names.insert(names.begin(), "HiddenObjectCommon");
    }
    return _gameBindingsProvider->LoadBindings(SceneName(), FileUtils::GameBindingsBundleId, BindingIdsOf(names));
}

void LoadGameModeAudioCommand::Execute() {
    // The game starts itself beside the rest of its launch. If that has failed, it is on its way back to the case.
    if (_caseModel->CurrentlySelectedCrimeScene) {
        LoadSceneAudioCommand::Execute();
    } else {
        // Ends the command without reaching SceneName, which would follow the empty pointer.
        Fail();
    }
}

std::string LoadGameModeAudioCommand::SceneName() const {
    return _caseModel->CurrentlySelectedCrimeScene->GameplayModeSceneName();
}

void PreloadGameplayAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->CacheAssetsForContext(AssetCacheContext::Gameplay));
}

void UnloadGameplayAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->UnloadAssetsForContext(AssetCacheContext::Gameplay));
}

}  // namespace tarnwick
